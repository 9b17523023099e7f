#pragma once

// Time-ordered 64-bit row ids: milliseconds since 2024-01-01 UTC in bits 22-63, worker 1 in bits 12-21,
// a per-millisecond sequence in bits 0-11. Ids grow with time, so sorting by id sorts by creation.

#include <QtGlobal>
#include <functional>
#include <mutex>

namespace nelmo {

class Snowflake {
public:
    // Milliseconds since the Unix epoch.
    using Clock = std::function<qint64()>;

    static constexpr qint64 epochMs = 1704067200000;
    static constexpr qint64 workerBits = 0x1000;
    static constexpr qint64 sequenceMask = 0xfff;

    // The system clock unless a test hands in its own.
    explicit Snowflake(Clock clock = {});

    // The process-wide generator: every thread takes its ids here, so no two rows of one run share an id.
    static Snowflake& instance();

    // A new id, larger than every id this generator made before. A clock that steps back (an NTP
    // correction) does not fail: ids continue from the last millisecond until the clock catches up.
    qint64 id();

private:
    qint64 nextMillisecond();

    Clock m_clock;
    std::mutex m_mutex;
    qint64 m_lastTimestamp = -1;
    qint64 m_sequence = 0;
};

} // namespace nelmo
