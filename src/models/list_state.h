#pragma once

// The searchable lists of the connection, request and log views, with their filters.

#include "common/record.h"
#include "models/log.h"
#include "models/tracker_info.h"

namespace nelmo {

struct TrackerInfosState {
    QList<TrackerInfo> trackerInfos;
    QList<QString> keywords;
    QString query;
    bool autoScrollToEnd = true;

    bool operator==(const TrackerInfosState&) const = default;
    static constexpr auto describe() {
        return record<TrackerInfosState>(
            "TrackerInfosState", field("trackerInfos", &TrackerInfosState::trackerInfos),
            field("keywords", &TrackerInfosState::keywords), field("query", &TrackerInfosState::query),
            field("autoScrollToEnd", &TrackerInfosState::autoScrollToEnd));
    }
};

struct LogsState {
    QList<Log> logs;
    QList<QString> keywords;
    QString query;
    bool autoScrollToEnd = true;

    bool operator==(const LogsState&) const = default;
    static constexpr auto describe() {
        return record<LogsState>("LogsState", field("logs", &LogsState::logs),
                                 field("keywords", &LogsState::keywords), field("query", &LogsState::query),
                                 field("autoScrollToEnd", &LogsState::autoScrollToEnd));
    }
};

// The entries that pass the keyword chips (each equal to a chain or the process) and the search text
// (in network, host, process or chains, trimmed; in the destination IP, untrimmed), in stored order.
QList<TrackerInfo> list(const TrackerInfosState& state);
// The lines whose level every keyword names and whose payload or level name holds the search text.
QList<Log> list(const LogsState& state);

} // namespace nelmo
