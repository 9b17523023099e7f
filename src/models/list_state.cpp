/*
 * Filters the stored tracker entries and log lines by keywords and search text. Each list()
 * lower-cases the query once before its loop, then copies the entries that pass both tests and
 * leaves the state untouched.
 */
#include "models/list_state.h"

#include <QStringList>
#include <algorithm>

namespace nelmo {

namespace {

bool passesKeywords(const TrackerInfo& info, const QList<QString>& keywords) {
    // all_of is true for an empty list, so no keywords means no restriction.
    return std::all_of(keywords.begin(), keywords.end(), [&](const QString& keyword) {
        return info.chains.contains(keyword) || info.metadata.process == keyword;
    });
}

// Both query forms must arrive lower-cased, since only the fields are lowered here. For " Tokyo "
// the caller passes "tokyo" and " tokyo "; the second is matched against the destination IP alone.
bool passesQuery(const TrackerInfo& info, const QString& trimmed, const QString& untrimmed) {
    if (trimmed.isEmpty()) {
        // Every field holds the empty text: no lower-cased copies while nothing is searched.
        return true;
    }
    const Metadata& metadata = info.metadata;
    return metadata.network.toLower().contains(trimmed) || metadata.host.toLower().contains(trimmed) ||
           metadata.destinationIP.toLower().contains(untrimmed) ||
           metadata.process.toLower().contains(trimmed) ||
           info.chains.join(QString()).toLower().contains(trimmed);
}

} // namespace

QList<TrackerInfo> list(const TrackerInfosState& state) {
    const QString untrimmed = state.query.toLower();
    const QString trimmed = untrimmed.trimmed();
    QList<TrackerInfo> out;
    out.reserve(state.trackerInfos.size());
    for (const TrackerInfo& info : state.trackerInfos) {
        if (passesKeywords(info, state.keywords) && passesQuery(info, trimmed, untrimmed)) {
            out.append(info);
        }
    }
    return out;
}

QList<Log> list(const LogsState& state) {
    // The query is not trimmed here: a single blank still searches the log lines, while the
    // tracker list treats it as no search.
    const QString query = state.query.toLower();
    QList<Log> out;
    out.reserve(state.logs.size());
    for (const Log& log : state.logs) {
        const QString level = toStored(log.logLevel);
        const bool keywords = std::all_of(state.keywords.begin(), state.keywords.end(),
                                          [&](const QString& keyword) { return keyword == level; });
        // Every text holds the empty query: no lower-cased copies while nothing is searched.
        if (keywords && (query.isEmpty() || log.payload.toLower().contains(query) || level.contains(query))) {
            out.append(log);
        }
    }
    return out;
}

} // namespace nelmo
