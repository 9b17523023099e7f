#pragma once

// The keyword and search filters of the monitoring lists, one overload per entry type, so the
// followed rows apply whichever their entries need.

#include "models/list_state.h"

#include <QStringList>

namespace nelmo {

inline QList<TrackerInfo> filterEntries(const QList<TrackerInfo>& entries, const QStringList& keywords,
                                        const QString& query) {
    return list(TrackerInfosState{.trackerInfos = entries, .keywords = keywords, .query = query});
}

inline QList<Log> filterEntries(const QList<Log>& entries, const QStringList& keywords,
                                const QString& query) {
    return list(LogsState{.logs = entries, .keywords = keywords, .query = query});
}

} // namespace nelmo
