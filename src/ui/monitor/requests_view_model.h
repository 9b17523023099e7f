#pragma once

// The requests page's list: the core's request events as they come, newest first, filtered.

#include "models/tracker_info.h"
#include "ui/monitor/followed_rows.h"

namespace nelmo {

class RequestsViewModel : public FollowedRows<TrackerInfo> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Follows the request list of the installed links.
    explicit RequestsViewModel(QObject* parent = nullptr);
    RequestsViewModel(Provider<FixedList<TrackerInfo>>& requests, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace nelmo
