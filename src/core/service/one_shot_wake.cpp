#include "core/service/one_shot_wake.h"

#include "common/deadline_queue.h"

#include <utility>

namespace nelmo {

struct OneShotWake::Suspended {
    std::coroutine_handle<> waiter;
    QMetaObject::Connection arrival;
    // Called at most once, and only while this lives.
    ScheduledCall limit;

    void wake() {
        if (!waiter) {
            return;
        }
        QObject::disconnect(arrival);
        limit.cancel();
        std::exchange(waiter, {}).resume();
    }
};

OneShotWake::OneShotWake(OneShotNotifier* notifier, std::chrono::milliseconds limit)
    : m_notifier(notifier)
    , m_limit(limit) {}

void OneShotWake::await_suspend(std::coroutine_handle<> waiter) {
    m_suspended = std::make_shared<Suspended>();
    m_suspended->waiter = waiter;
    // Disconnecting does not withdraw a call that is already queued, hence the weak reference.
    m_suspended->arrival = QObject::connect(
        m_notifier, &OneShotNotifier::resolved, m_notifier,
        [suspended = std::weak_ptr<Suspended>(m_suspended)] {
            if (const std::shared_ptr<Suspended> alive = suspended.lock()) {
                alive->wake();
            }
        },
        Qt::QueuedConnection);
    if (m_limit.count() >= 0) {
        m_suspended->limit = ScheduledCall(m_limit, [suspended = m_suspended.get()] { suspended->wake(); });
    }
}

} // namespace nelmo
