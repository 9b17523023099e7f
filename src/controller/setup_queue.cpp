/*
 * Takes set-up requests and feeds them to the runner one after another. `submit` either starts
 * `drain` or leaves its request in the single waiting slot, and `drain` keeps looping until that
 * slot is empty. Both work on `m_running` and `m_waiting` without a lock, so calls have to come
 * from one thread. Callers are resumed in the middle of `drain`, which is why it updates this
 * state before it completes anything.
 */
#include "controller/setup_queue.h"

namespace nelmo {

// For example, a waiting request with force and silence both true, merged with one where both are
// false, gives force true and silence false.
SetupRequest mergeSetupRequests(const SetupRequest& waiting, const SetupRequest& next) {
    std::function<void()> hooks;
    if (waiting.preloadInvoke && next.preloadInvoke) {
        // The hooks are captured by copy, as the pair outlives both requests. A third merge wraps
        // this pair again, which keeps the order.
        hooks = [first = waiting.preloadInvoke, second = next.preloadInvoke] {
            first();
            second();
        };
    } else {
        hooks = next.preloadInvoke ? next.preloadInvoke : waiting.preloadInvoke;
    }
    return SetupRequest{waiting.force || next.force, std::move(hooks), waiting.silence && next.silence};
}

QCoro::Task<void> SetupQueue::submit(SetupRequest request) {
    Completer<bool> done;
    if (m_running) {
        if (m_waiting) {
            // The completer already in the slot is kept, so all absorbed callers resume together.
            m_waiting->request = mergeSetupRequests(m_waiting->request, request);
        } else {
            m_waiting = Waiting{std::move(request), Completer<bool>()};
        }
        done = m_waiting->done;
    } else {
        // Set before `drain` is called, as the task starts at once and the runner may submit again
        // before it first suspends.
        m_running = true;
        // Runs on its own: this caller resumes when its set-up ends, not when the waiting one does.
        drain(std::move(request), done);
    }
    auto finished = done.future();
    co_await finished;
}

QCoro::Task<void> SetupQueue::idle() {
    if (!m_running) {
        co_return;
    }
    Completer<bool> done;
    m_idle.push_back(done);
    auto finished = done.future();
    co_await finished;
}

QCoro::Task<void> SetupQueue::drain(SetupRequest first, Completer<bool> done) {
    SetupRequest current = std::move(first);
    for (;;) {
        std::exception_ptr failure;
        try {
            auto running = m_runner(current);
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        // Kept aside because `done` is about to be replaced by the waiting request's completer.
        Completer<bool> finished = done;
        const bool again = m_waiting.has_value();
        if (again) {
            current = std::move(m_waiting->request);
            done = m_waiting->done;
            m_waiting.reset();
        } else {
            m_running = false;
        }
        if (failure) {
            finished.completeError(failure);
        } else {
            finished.complete(true);
        }
        // Completing resumes the callers at once; one of them may already have started the next drain.
        if (!again) {
            break;
        }
    }
    if (m_running) {
        co_return;
    }
    // The list is emptied before anyone is resumed, so a waiter that calls `idle` again does not
    // alter the list being walked.
    for (auto idle = std::exchange(m_idle, {}); Completer<bool> & waiter : idle) {
        waiter.complete(true);
    }
}

} // namespace nelmo
