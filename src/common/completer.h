#pragma once

// A one-shot promise: whoever holds a copy may complete it once; every coroutine that awaits its
// future() resumes with the value (or the error) when it is completed. Copies share the promise.

#include <QCoroTask>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace nelmo {

template <class T>
class Completer {
public:
    bool isCompleted() const { return m_state->done; }

    // Completing twice is a programming error (std::logic_error); see safeComplete.
    void complete(T value) {
        finish([&] { m_state->value.emplace(std::move(value)); });
    }
    void completeError(std::exception_ptr error) {
        finish([&] { m_state->error = std::move(error); });
    }

    QCoro::Task<T> future() const {
        // Named: GCC 12 destroys a temporary of a co_await expression twice, which would release the
        // shared state once too often.
        Awaiter awaiter{m_state};
        co_return co_await awaiter;
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        T await_resume() const {
            if (state->error) {
                std::rethrow_exception(state->error);
            }
            return *state->value;
        }
    };

    template <class Store>
    void finish(Store store) {
        if (m_state->done) {
            throw std::logic_error("Future already completed");
        }
        store();
        m_state->done = true;
        const auto waiters = std::move(m_state->waiters);
        for (const auto waiter : waiters) {
            waiter.resume();
        }
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Completes the promise unless it already is: a late answer after a time-out is dropped.
template <class T>
void safeComplete(Completer<T>& completer, T value) {
    if (!completer.isCompleted()) {
        completer.complete(std::move(value));
    }
}

} // namespace nelmo
