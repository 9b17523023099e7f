#pragma once

// Bounded retries, time-outs with a late clean-up, and the pass-through that wraps every core call.

#include "common/completer.h"
#include "common/timer_source.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace nelmo {

constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(180);
// The clean-up of withTimeout runs this long after the time-out would have.
constexpr std::chrono::milliseconds timeoutCleanupDelay{300};

// Completes once `delay` has passed on the installed timer source; the time runs from the call.
inline QCoro::Task<void> delayFor(std::chrono::milliseconds delay) {
    Completer<bool> elapsed;
    timerSource().start(delay, [elapsed]() mutable { elapsed.complete(true); });
    auto waiting = elapsed.future();
    co_await waiting;
}

// Runs the task up to three times while `retryIf` holds for its result, without pause; a result that
// still passes after the third run fails with "retry error". A failing task fails at once.
template <class T>
QCoro::Task<T> retry(std::function<QCoro::Task<T>()> task, std::function<bool(const T&)> retryIf) {
    for (int run = 0; run < 3; ++run) {
        QCoro::Task<T> running = task();
        T result = co_await std::move(running);
        if (!retryIf(result)) {
            co_return result;
        }
    }
    throw std::runtime_error("retry error");
}

namespace detail {

template <class T>
QCoro::Task<void> settle(QCoro::Task<T> operation, Completer<T> outcome, TimerId timeoutTimer) {
    try {
        T value = co_await std::move(operation);
        safeComplete(outcome, std::move(value));
    } catch (...) {
        if (!outcome.isCompleted()) {
            outcome.completeError(std::current_exception());
        }
    }
    timerSource().cancel(timeoutTimer);
}

} // namespace detail

// The operation's result, or onTimeout's when the time-out passes first. Whatever the outcome,
// onCleanup runs once, time-out + 300 ms after the call (the core link forgets its request then).
template <class T>
QCoro::Task<T> withTimeout(QCoro::Task<T> operation, std::optional<std::chrono::milliseconds> timeout,
                           std::function<T()> onTimeout, std::function<void()> onCleanup = {}) {
    const auto limit = timeout.value_or(defaultTimeout);
    if (onCleanup) {
        timerSource().start(limit + timeoutCleanupDelay, std::move(onCleanup));
    }
    Completer<T> outcome;
    const TimerId timeoutTimer =
        timerSource().start(limit, [outcome, onTimeout = std::move(onTimeout)]() mutable {
            if (outcome.isCompleted()) {
                return;
            }
            try {
                outcome.complete(onTimeout());
            } catch (...) {
                outcome.completeError(std::current_exception());
            }
        });
    // Runs on by itself; the result comes through `outcome`.
    detail::settle(std::move(operation), outcome, timeoutTimer);
    QCoro::Task<T> result = outcome.future();
    co_return co_await std::move(result);
}

// Runs a core call and gives its result unchanged; the one place every core call passes through.
template <class F>
auto handleWatch(F&& call) {
    return std::forward<F>(call)();
}

} // namespace nelmo
