#include "common/timer_source.h"

#include "common/deadline_queue.h"

#include <unordered_map>

namespace nelmo {

namespace {

// The event loop's timers are calls on the main thread's deadline queue. Ids are never reused, so
// cancelling an id that has already fired cannot hit a newer timer.
class EventLoopTimerSource final : public TimerSource {
public:
    DateTime now() const override { return DateTime::now(); }

    TimerId start(std::chrono::milliseconds delay, std::function<void()> callback) override {
        const TimerId id = ++m_lastId;
        // The entry goes before the call, so that the callback may start or cancel timers, its own id
        // included.
        m_scheduled.emplace(
            id, DeadlineQueue::ofThisThread().schedule(delay, [this, id, callback = std::move(callback)] {
                m_scheduled.erase(id);
                callback();
            }));
        return id;
    }

    void cancel(TimerId id) override {
        const auto found = m_scheduled.find(id);
        if (found == m_scheduled.end()) {
            return;
        }
        DeadlineQueue::ofThisThread().cancel(found->second);
        m_scheduled.erase(found);
    }

private:
    TimerId m_lastId = 0;
    std::unordered_map<TimerId, DeadlineQueue::Handle> m_scheduled;
};

TimerSource* g_installed = nullptr;

} // namespace

TimerSource& timerSource() {
    if (g_installed) {
        return *g_installed;
    }
    static EventLoopTimerSource eventLoop;
    return eventLoop;
}

void installTimerSource(TimerSource* source) {
    g_installed = source;
}

} // namespace nelmo
