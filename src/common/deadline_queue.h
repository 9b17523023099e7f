#pragma once

// Time limits of many waiters on one timer per thread. A delay test of every proxy has tens of
// thousands of requests in flight, each with a time limit; a timer each would make the event loop keep
// tens of thousands of timers in its ordered list, where every start and stop walks the list. Here the
// limits wait in an ordered map, and the thread's one timer is set for the earliest.

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace nelmo {

class DeadlineQueue {
public:
    // Names one scheduled call; a default one names none.
    struct Handle {
        std::int64_t dueNs = -1;
        std::uint64_t sequence = 0;
        auto operator<=>(const Handle&) const = default;
    };

    // The calling thread's queue, made at its first use there.
    static DeadlineQueue& ofThisThread();

    // Calls `call` on this thread once `after` has passed, unless cancelled first.
    Handle schedule(std::chrono::milliseconds after, std::function<void()> call);
    // A call already made or cancelled is ignored.
    void cancel(const Handle& handle);
    qsizetype size() const { return qsizetype(m_calls.size()); }

private:
    DeadlineQueue();
    void callDue();
    // Sets the timer for the earliest call when it is not set for that already or earlier.
    void arm();

    std::map<Handle, std::function<void()>> m_calls;
    std::uint64_t m_nextSequence = 0;
    QTimer m_timer;
    // The time the timer is set to wake at; -1 while it is stopped.
    std::int64_t m_armedForNs = -1;
};

// A call on this thread's queue that is cancelled when its owner lets it go, so an owner that ends
// (or answers early) can never be called back for a limit it no longer waits on.
class ScheduledCall {
public:
    ScheduledCall() = default;
    ScheduledCall(std::chrono::milliseconds after, std::function<void()> call)
        : m_handle(DeadlineQueue::ofThisThread().schedule(after, std::move(call))) {}
    ~ScheduledCall() { cancel(); }
    ScheduledCall(ScheduledCall&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {})) {}
    ScheduledCall& operator=(ScheduledCall&& other) noexcept {
        if (this != &other) {
            cancel();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ScheduledCall(const ScheduledCall&) = delete;
    ScheduledCall& operator=(const ScheduledCall&) = delete;

    void cancel() { DeadlineQueue::ofThisThread().cancel(std::exchange(m_handle, {})); }

private:
    DeadlineQueue::Handle m_handle;
};

} // namespace nelmo
