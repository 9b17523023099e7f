/*
 * Serves request entries as list rows by passing the entry behind a valid index to the shared
 * tracker formatting; an index outside the rows yields an empty QVariant.
 */
#include "ui/monitor/requests_view_model.h"

#include "state/store.h"
#include "ui/kit/locale_follow.h"
#include "ui/monitor/monitoring.h"
#include "ui/monitor/tracker_info_roles.h"

namespace nelmo {

RequestsViewModel::RequestsViewModel(QObject* parent)
    : RequestsViewModel(Monitoring::links().store.requestsProvider, parent) {}

RequestsViewModel::RequestsViewModel(Provider<FixedList<TrackerInfo>>& requests, QObject* parent)
    : FollowedRows(requests, FunctionTag::requests, parent) {
    // The subtitle contains language-dependent text, so its role is announced again after a locale
    // change.
    retellOnLocaleChange(this, {trackerSubtitleRole});
}

QVariant RequestsViewModel::data(const QModelIndex& index, int role) const {
    return holds(index) ? trackerInfoData(entryAt(index.row()), role) : QVariant();
}

QHash<int, QByteArray> RequestsViewModel::roleNames() const {
    return trackerInfoRoleNames();
}

} // namespace nelmo
