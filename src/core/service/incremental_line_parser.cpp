#include "core/service/incremental_line_parser.h"

#include "core/service/reply_storage.h"

namespace nelmo {

namespace {

json::parse_options lineParseOptions() {
    json::parse_options options;
    options.max_depth = kMaxJsonDepth;
    return options;
}

} // namespace

IncrementalLineParser::IncrementalLineParser() {
    m_parser.emplace(json::storage_ptr(), lineParseOptions());
}

void IncrementalLineParser::follow(QByteArrayView start) {
    if (start.size() > kMaxFollowedBytes) {
        // Freed rather than kept: what was parsed so far is of no use any more.
        m_parser->reset();
        m_failed = true;
    }
    // A line's storage is told from its head: nothing is parsed before the head has come.
    if (m_fed == 0 && start.size() < replyHeadBytes()) {
        return;
    }
    feed(start.sliced(m_fed));
}

std::optional<json::value> IncrementalLineParser::complete(QByteArrayView line) {
    feed(line.sliced(m_fed));
    std::optional<json::value> value;
    if (!m_failed) {
        boost::system::error_code error;
        m_parser->finish(error);
        if (!error) {
            value = m_parser->release();
        }
    }
    restart();
    return value;
}

void IncrementalLineParser::feed(QByteArrayView bytes) {
    const bool lineStarts = m_fed == 0;
    m_fed += bytes.size();
    if (m_failed || bytes.isEmpty()) {
        return;
    }
    if (lineStarts) {
        m_parser->reset(replyStorage(bytes));
    }
    boost::system::error_code error;
    m_parser->write(bytes.data(), std::size_t(bytes.size()), error);
    m_failed = bool(error);
}

void IncrementalLineParser::restart() {
    if (m_fed > kKeptWorkingSpaceBytes) {
        m_parser.emplace(json::storage_ptr(), lineParseOptions());
    } else {
        m_parser->reset();
    }
    m_fed = 0;
    m_failed = false;
}

} // namespace nelmo
