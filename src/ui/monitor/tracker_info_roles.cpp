/*
 * Answers a list model's role queries for one tracker entry, from the role names QML binds to down
 * to the formatted values. A new role needs both a name in the table and a case in the switch.
 * Values are computed on each request and not cached.
 */
#include "ui/monitor/tracker_info_roles.h"

#include "l10n/date_time_ext.h"
#include "models/traffic.h"
#include "ui/monitor/tracker_info_details.h"

namespace nelmo {

QHash<int, QByteArray> trackerInfoRoleNames() {
    return {{trackerIdRole, "trackerId"},
            {trackerDescRole, "desc"},
            {trackerSubtitleRole, "subtitle"},
            {trackerChainsRole, "chains"},
            {trackerDetailsRole, "details"}};
}

QString trackerInfoSubtitle(const TrackerInfo& info) {
    static const QString separator = QStringLiteral(" · ");
    const QString process = progressText(info);
    // The process part brings its own trailing separator, so an empty one leaves a single " · "
    // between time and traffic.
    return lastUpdateTimeDesc(info.start) + separator +
           (process.isEmpty() ? QString() : process + separator) +
           desc(Traffic{.up = Number(info.upload), .down = Number(info.download)});
}

QVariant trackerInfoData(const TrackerInfo& info, int role) {
    switch (role) {
    case trackerIdRole:
        return info.id;
    case trackerDescRole:
    case Qt::DisplayRole:
        return desc(info);
    case trackerSubtitleRole:
        return trackerInfoSubtitle(info);
    case trackerChainsRole:
        return QStringList(info.chains);
    case trackerDetailsRole:
        return detailsForQml(trackerInfoDetails(info));
    // An unknown role gives an invalid QVariant.
    default:
        return {};
    }
}

} // namespace nelmo
