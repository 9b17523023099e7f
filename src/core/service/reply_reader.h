#pragma once

#include "core/service/incremental_line_parser.h"
#include "core/service/line_splitter.h"
#include "models/core/action_result.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace nelmo {

// A line of the core that cannot be read (not UTF-8, not JSON, nested too deeply, no reply of a known
// method and result code), with the id it names at its top level when one can be made out.
struct UnreadableLine {
    std::optional<QString> id;
    QString reason;
};

// What one line of the core gave: a reply or pushed event, or a line that cannot be read.
using ReadLine = std::variant<ActionResult, UnreadableLine>;

// Reads one line as it came (without its terminator): trimmed, checked to be UTF-8 and parsed as bytes
// (never turned into UTF-16 text); the parsed data is moved into the result. None for a blank line.
std::optional<ReadLine> readCoreLine(QByteArrayView line);

// Turns the byte stream of the core into what its lines give, in order: the splitter's framing and
// cap, each line parsed while it arrives, and readCoreLine for a line that does not parse so. Meant for
// a worker thread; one stream per reader.
class ReplyReader {
public:
    explicit ReplyReader(qsizetype maxLineBytes = kMaxCoreLineBytes)
        : m_splitter(maxLineBytes) {}

    std::vector<ReadLine> read(QByteArray chunk);
    // The end of the stream: what its unterminated rest gives.
    std::vector<ReadLine> finish();

    // Whether a line has outgrown the cap; the lines before it were still given.
    bool overflowed() const { return m_splitter.overflowed(); }

private:
    std::vector<ReadLine> readLines(const QList<QByteArray>& lines);
    std::optional<ReadLine> readLine(QByteArrayView line);

    LineSplitter m_splitter;
    IncrementalLineParser m_parser;
};

} // namespace nelmo
