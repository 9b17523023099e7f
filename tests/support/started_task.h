#pragma once

// A coroutine started by a test that goes on with other things (moving virtual time, answering a
// server) before it looks at the outcome; waitDone runs the event loop, bounded in time.

#include "support/wait.h"

#include <QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace nelmo::test {

template <class T>
class StartedTask {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
    };

public:
    explicit StartedTask(QCoro::Task<T>&& task) { run(std::move(task), m_state); }

    bool isDone() const { return m_state->done; }
    bool waitDone(int timeoutMs = 5000) const {
        return waitUntil([state = m_state] { return state->done; }, timeoutMs);
    }
    std::exception_ptr error() const { return m_state->error; }
    const std::optional<Stored>& value() const { return m_state->value; }

private:
    static QCoro::Task<void> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value.emplace(true);
            } else {
                state->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace nelmo::test
