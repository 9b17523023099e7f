#pragma once

#include "core/service/one_shot_wake.h"

#include <QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

namespace nelmo {

// A value that arrives once, later, on the event loop. Copies share the value, so a field can be
// replaced by a fresh OneShot while earlier waiters keep waiting on the one they took.
template <class T>
class OneShot {
public:
    OneShot()
        : m_state(std::make_shared<State>()) {}

    bool isResolved() const { return m_state->value.has_value(); }

    // Sets the value and wakes every waiter; gives false (and changes nothing) when already resolved.
    bool resolve(T value) const {
        if (m_state->value) {
            return false;
        }
        m_state->value.emplace(std::move(value));
        Q_EMIT m_state->notifier.resolved();
        return true;
    }

    // The value; only valid once resolved.
    const T& value() const { return *m_state->value; }

    // Waits for the value at most `limit` (a negative limit waits without bound); none on time-out.
    QCoro::Task<std::optional<T>>
    wait(std::chrono::milliseconds limit = std::chrono::milliseconds(-1)) const {
        auto arriving = arrival(limit);
        const std::shared_ptr<State> state = co_await arriving;
        // A copy: QCoro moves from an lvalue handed to co_return, which would empty the shared value.
        co_return std::optional<T>(state->value);
    }

    // Waits like `wait` and moves the value out to this waiter instead of copying it: for a value with one
    // consumer, which must then be its only waiter.
    QCoro::Task<std::optional<T>>
    take(std::chrono::milliseconds limit = std::chrono::milliseconds(-1)) const {
        auto arriving = arrival(limit);
        const std::shared_ptr<State> state = co_await arriving;
        co_return state->value ? std::optional<T>(std::move(*state->value)) : std::nullopt;
    }

private:
    struct State {
        std::optional<T> value;
        OneShotNotifier notifier;
    };

    // The shared state once the value has arrived or the limit has passed.
    QCoro::Task<std::shared_ptr<State>> arrival(std::chrono::milliseconds limit) const {
        std::shared_ptr<State> state = m_state;
        if (!state->value) {
            // Named: GCC 12 destroys temporaries of a co_await expression twice.
            OneShotWake arrived(&state->notifier, limit);
            co_await arrived;
        }
        co_return state;
    }

    std::shared_ptr<State> m_state;
};

} // namespace nelmo
