#include "common/deadline_queue.h"

#include <QDeadlineTimer>

namespace nelmo {

namespace {

std::int64_t nowNs() {
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

} // namespace

DeadlineQueue& DeadlineQueue::ofThisThread() {
    // Never destroyed: a waiter that goes while the process ends (in a static's destructor) still
    // cancels its limit here.
    static thread_local DeadlineQueue* const queue = new DeadlineQueue;
    return *queue;
}

DeadlineQueue::DeadlineQueue() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        m_armedForNs = -1;
        callDue();
    });
}

DeadlineQueue::Handle DeadlineQueue::schedule(std::chrono::milliseconds after, std::function<void()> call) {
    const Handle handle{nowNs() + std::chrono::nanoseconds(after).count(), m_nextSequence++};
    m_calls.emplace(handle, std::move(call));
    arm();
    return handle;
}

void DeadlineQueue::cancel(const Handle& handle) {
    // The timer stays set: waking once for nothing costs less than setting it at every answer.
    m_calls.erase(handle);
}

void DeadlineQueue::callDue() {
    const std::int64_t now = nowNs();
    // One at a time, each taken out before it is called: a call may cancel another that is due as well
    // (a waiter it wakes may end and take its own limit with it), or schedule more.
    while (!m_calls.empty() && m_calls.begin()->first.dueNs <= now) {
        const std::function<void()> call = std::move(m_calls.begin()->second);
        m_calls.erase(m_calls.begin());
        call();
    }
    arm();
}

void DeadlineQueue::arm() {
    if (m_calls.empty()) {
        return;
    }
    const std::int64_t earliest = m_calls.begin()->first.dueNs;
    if (m_armedForNs >= 0 && m_armedForNs <= earliest) {
        return;
    }
    m_armedForNs = earliest;
    const std::int64_t waitNs = std::max<std::int64_t>(earliest - nowNs(), 0);
    // Rounded up: a wake before the earliest is due would find nothing to call.
    m_timer.start(std::chrono::milliseconds((waitNs + 999'999) / 1'000'000));
}

} // namespace nelmo
