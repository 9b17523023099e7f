#pragma once

#include "common/json.h"

#include <QByteArrayView>
#include <optional>

namespace nelmo {

// Parses a line of the core as JSON while its bytes are still arriving, so that a reply of megabytes is
// parsed by the time its last byte comes in rather than only after it. A line that does not parse this
// way (not JSON, padded with Unicode spaces, nested too deeply, ...) gives nothing, and its reader reads
// the whole line again to tell why. The value is made in the storage replyStorage tells from the line's
// head. A line longer than kMaxFollowedBytes is not followed any further: a runaway line then costs only
// its bytes, not a parsed tree beside them.
class IncrementalLineParser {
public:
    static constexpr qsizetype kMaxFollowedBytes = qsizetype(32) * 1024 * 1024;
    static constexpr qsizetype kKeptWorkingSpaceBytes = qsizetype(256) * 1024;

    IncrementalLineParser();

    // The start of the line known so far; each call gives the same start or a longer one.
    void follow(QByteArrayView start);
    // The whole line, the start given to `follow` included: its value when it is one JSON value. The
    // parser is then ready for the next line.
    std::optional<json::value> complete(QByteArrayView line);

private:
    void feed(QByteArrayView bytes);
    void restart();

    // Made anew after a large line: a reset parser keeps the working space of the largest line it ever
    // parsed (megabytes after the proxies of a big profile) for the life of the link.
    std::optional<json::stream_parser> m_parser;
    qsizetype m_fed = 0;
    bool m_failed = false;
};

} // namespace nelmo
