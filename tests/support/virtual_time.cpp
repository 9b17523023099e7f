/*
 * Serves as the timer source with a clock that moves only in advance(), which runs due callbacks
 * on the caller's stack, ordered by due time and then by id.
 */
#include "support/virtual_time.h"

namespace nelmo::test {

VirtualTime::VirtualTime(DateTime start)
    : m_now(start) {
    installTimerSource(this);
}

VirtualTime::~VirtualTime() {
    installTimerSource(nullptr);
}

TimerId VirtualTime::start(std::chrono::milliseconds delay, std::function<void()> callback) {
    const TimerId id = ++m_lastId;
    const qint64 due = m_now.microsecondsSinceEpoch() + qint64(delay.count()) * 1000;
    m_timers.emplace(std::pair(due, id), std::move(callback));
    return id;
}

void VirtualTime::cancel(TimerId id) {
    std::erase_if(m_timers, [id](const auto& entry) { return entry.first.second == id; });
}

void VirtualTime::advance(std::chrono::milliseconds step) {
    const qint64 end = m_now.microsecondsSinceEpoch() + qint64(step.count()) * 1000;
    // The earliest timer is looked up anew each round, since callbacks may start or cancel timers:
    // in a 10 ms step, a 5 ms timer started at 4 ms still fires, at 9.
    while (!m_timers.empty() && m_timers.begin()->first.first <= end) {
        const auto first = m_timers.begin();
        m_now = m_now.addMicroseconds(first->first.first - m_now.microsecondsSinceEpoch());
        const auto callback = std::move(first->second);
        // Erased before the call, so the callback can change the timers freely.
        m_timers.erase(first);
        callback();
    }
    m_now = m_now.addMicroseconds(end - m_now.microsecondsSinceEpoch());
}

} // namespace nelmo::test
