#pragma once

#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <coroutine>
#include <memory>

namespace nelmo {

// Tells the waiters of a OneShot that its value has arrived.
class OneShotNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void resolved();
};

// Suspends one waiter of a OneShot until the value arrives or its time limit runs out, whichever comes
// first, and wakes it exactly once. The arrival wakes it later, on the event loop, never inside the
// resolving call (which may be walking a table that the waiter changes). When both fall due in the same
// pass of the loop, the arrival's queued wake-up finds the waiter already woken, or gone, and does
// nothing: a waiter is never resumed twice nor after its frame has ended.
class OneShotWake {
public:
    // A negative limit waits without bound.
    OneShotWake(OneShotNotifier* notifier, std::chrono::milliseconds limit);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

private:
    struct Suspended;

    OneShotNotifier* m_notifier;
    std::chrono::milliseconds m_limit;
    // Owned here, in the waiter's frame; the queued arrival holds only a weak reference.
    std::shared_ptr<Suspended> m_suspended;
};

} // namespace nelmo
