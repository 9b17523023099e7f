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
        const std::shared_ptr<State> state = m_state;
        if (!state->value) {
            // Named: GCC 12 destroys temporaries of a co_await expression twice.
            OneShotWake arrival(&state->notifier, limit);
            co_await arrival;
        }
        // A copy: QCoro moves from an lvalue handed to co_return, which would empty the shared value.
        co_return std::optional<T>(state->value);
    }

    bool sameAs(const OneShot& other) const { return m_state == other.m_state; }

private:
    struct State {
        std::optional<T> value;
        OneShotNotifier notifier;
    };
    std::shared_ptr<State> m_state;
};

} // namespace nelmo
