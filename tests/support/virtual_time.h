#pragma once

#include "common/timer_source.h"

#include <map>
#include <utility>

namespace nelmo::test {

// A clock and timers that move only when the test says so. While it lives it is the installed
// TimerSource, so debounces, throttles and time-outs of the code under test run in virtual time.
class VirtualTime final : public TimerSource {
public:
    explicit VirtualTime(DateTime start = DateTime::parse(u"2024-05-01T08:30:00"));
    ~VirtualTime() override;
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    DateTime now() const override { return m_now; }
    TimerId start(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    // Moves the clock forward, firing every timer that falls due on the way, in order of due time.
    void advance(std::chrono::milliseconds step);
    qsizetype pendingCount() const { return qsizetype(m_timers.size()); }

private:
    DateTime m_now;
    TimerId m_lastId = 0;
    // Keyed by (due time in microseconds, id) so that timers due together fire in start order.
    std::map<std::pair<qint64, TimerId>, std::function<void()>> m_timers;
};

} // namespace nelmo::test
