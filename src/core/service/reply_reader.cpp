/*
 * Turns raw bytes from the core into results, line by line. The splitter cuts the stream, the
 * incremental parser is shown the unfinished line after each chunk, and a finished line is first
 * completed there. Only if that yields no result is the line read again from its bytes, which
 * gives either a result or the reason it is unreadable.
 */
#include "core/service/reply_reader.h"

#include "core/service/reply_id.h"
#include "core/service/utf8_trim.h"

namespace nelmo {

namespace {

UnreadableLine unreadable(QByteArrayView line, QString reason) {
    return UnreadableLine{replyIdOf(line), std::move(reason)};
}

} // namespace

std::optional<ReadLine> readCoreLine(QByteArrayView line) {
    // Comes before trimming, because trimmedUtf8 relies on valid sequences.
    if (!line.isValidUtf8()) {
        return unreadable(line, QStringLiteral("the line is not valid UTF-8"));
    }
    const QByteArrayView text = trimmedUtf8(line);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    json::value parsed;
    try {
        parsed = parseJson(std::string_view(text.data(), std::size_t(text.size())));
    } catch (const JsonError& error) {
        return unreadable(text, QString::fromUtf8(error.what()));
    }
    if (std::optional<ActionResult> result = readActionResult(std::move(parsed))) {
        return std::move(*result);
    }
    // The parsed value has been moved from by now, so the id is looked up in the bytes again.
    return unreadable(text, QStringLiteral("no reply of a known method and result code"));
}

std::vector<ReadLine> ReplyReader::read(QByteArray chunk) {
    std::vector<ReadLine> read = readLines(m_splitter.feed(std::move(chunk)));
    if (!m_splitter.overflowed()) {
        // Must come after the completed lines were read: the parser takes one line at a time, and
        // the pending bytes already belong to the next one.
        m_parser.follow(m_splitter.pending());
    }
    return read;
}

std::vector<ReadLine> ReplyReader::finish() {
    return readLines(m_splitter.finish());
}

std::vector<ReadLine> ReplyReader::readLines(const QList<QByteArray>& lines) {
    std::vector<ReadLine> read;
    for (const QByteArray& line : lines) {
        if (std::optional<ReadLine> outcome = readLine(line)) {
            read.push_back(std::move(*outcome));
        }
    }
    return read;
}

std::optional<ReadLine> ReplyReader::readLine(QByteArrayView line) {
    // Reading the result consumes the parsed value, so a line that is no known reply falls through
    // to a fresh parse below.
    if (std::optional<json::value> parsed = m_parser.complete(line)) {
        if (std::optional<ActionResult> result = readActionResult(std::move(*parsed))) {
            return std::move(*result);
        }
    }
    // Read again as a whole, which tells what is wrong with it.
    return readCoreLine(line);
}

} // namespace nelmo
