#pragma once

// What a row of the connections and requests lists shows of one entry, shared by both models.

#include "models/tracker_info.h"

#include <QHash>
#include <QVariant>

namespace nelmo {

enum TrackerInfoRole {
    trackerIdRole = Qt::UserRole + 1,
    trackerDescRole,
    trackerSubtitleRole,
    trackerChainsRole,
    trackerDetailsRole,
};

QHash<int, QByteArray> trackerInfoRoleNames();
QVariant trackerInfoData(const TrackerInfo& info, int role);

// "Just now · curl(1000) · 1KB ↑ 2KB ↓"; an empty process label leaves out its part and separator.
QString trackerInfoSubtitle(const TrackerInfo& info);

} // namespace nelmo
