#include "common/snowflake.h"

#include <chrono>

namespace nelmo {

namespace {

qint64 systemMilliseconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

} // namespace

Snowflake::Snowflake(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(systemMilliseconds)) {}

Snowflake& Snowflake::instance() {
    static Snowflake generator;
    return generator;
}

qint64 Snowflake::id() {
    const std::lock_guard lock(m_mutex);
    qint64 now = m_clock();
    if (now <= m_lastTimestamp) {
        m_sequence = (m_sequence + 1) & sequenceMask;
        // All 4096 ids of the millisecond are taken: wait for the next one. When the clock stands
        // behind, borrow the next millisecond instead of spinning until it has caught up.
        now = m_sequence == 0 ? nextMillisecond() : m_lastTimestamp;
    } else {
        m_sequence = 0;
    }
    m_lastTimestamp = now;
    return ((now - epochMs) << 22) | workerBits | m_sequence;
}

qint64 Snowflake::nextMillisecond() {
    qint64 now = m_clock();
    if (now < m_lastTimestamp) {
        return m_lastTimestamp + 1;
    }
    while (now <= m_lastTimestamp) {
        now = m_clock();
    }
    return now;
}

} // namespace nelmo
