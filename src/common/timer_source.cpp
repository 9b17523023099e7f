#include "common/timer_source.h"

#include <QObject>
#include <QTimerEvent>
#include <unordered_map>

namespace nelmo {

namespace {

// One QObject owns every pending timer, so that a callback may cancel or start timers (even its own
// entry's) without deleting the object that is delivering the event. Ids are never reused (Qt reuses
// its timer ids), so cancelling an id that has already fired cannot hit a newer timer.
class EventLoopTimerSource final : public QObject, public TimerSource {
public:
    DateTime now() const override { return DateTime::now(); }

    TimerId start(std::chrono::milliseconds delay, std::function<void()> callback) override {
        const TimerId id = ++m_lastId;
        const int qtId = startTimer(delay, Qt::PreciseTimer);
        m_pending.emplace(qtId, Pending{id, std::move(callback)});
        m_qtIds.emplace(id, qtId);
        return id;
    }

    void cancel(TimerId id) override {
        const auto found = m_qtIds.find(id);
        if (found == m_qtIds.end()) {
            return;
        }
        killTimer(found->second);
        m_pending.erase(found->second);
        m_qtIds.erase(found);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        const int qtId = event->timerId();
        killTimer(qtId);
        const auto found = m_pending.find(qtId);
        if (found == m_pending.end()) {
            return;
        }
        const auto callback = std::move(found->second.callback);
        m_qtIds.erase(found->second.id);
        m_pending.erase(found);
        callback();
    }

private:
    struct Pending {
        TimerId id;
        std::function<void()> callback;
    };
    TimerId m_lastId = 0;
    std::unordered_map<int, Pending> m_pending;
    std::unordered_map<TimerId, int> m_qtIds;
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
