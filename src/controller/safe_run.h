#pragma once

// A user-started operation whose failure is told to the user rather than passed on: what the
// controller's own operations and the screens' longer actions run through.

#include "controller/user_feedback.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

namespace nelmo {

// The value of an operation run by safeRun, or none when it failed (an empty value for an operation
// without one).
template <class T>
using RunResult = std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>;

// The failure of a safeRun: logged at warning level ("null" stands for no title, URLs keep only their
// origin), then shown in the user's words: as a status message when `silence`, else in a message
// dialog titled `title` (not waited for).
void reportRunFailure(UserFeedback& feedback, std::exception_ptr failure, const std::optional<QString>& title,
                      bool silence);

// Runs the operation; a failure is reported through `feedback` (see reportRunFailure) and the result is
// then none. `onEnd` runs in every case; only a failure while reporting is passed on.
template <class T>
QCoro::Task<RunResult<T>> safeRun(UserFeedback& feedback, std::function<QCoro::Task<T>()> operation,
                                  bool silence = true, std::optional<QString> title = std::nullopt,
                                  std::function<void()> onStart = {}, std::function<void()> onEnd = {}) {
    RunResult<T> result;
    std::exception_ptr failure;
    try {
        if (onStart) {
            onStart();
        }
        auto running = operation();
        if constexpr (std::is_void_v<T>) {
            co_await running;
            result.emplace();
        } else {
            result = co_await running;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            reportRunFailure(feedback, failure, title, silence);
        } catch (...) {
            if (onEnd) {
                onEnd();
            }
            throw;
        }
    }
    if (onEnd) {
        onEnd();
    }
    co_return RunResult<T>(result);
}

} // namespace nelmo
