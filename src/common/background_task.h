#pragma once

// Background work: a function runs on the background pool and the calling coroutine resumes on its own
// thread with the result, moved back rather than copied, or with the exception the function threw. The
// function must own its input (capture copies or moved values), so the caller's data cannot change
// under it; what it captured is released on the worker when it has run, before the result is handed
// over: the awaiting thread would otherwise resume beside a worker still freeing a large input, and wait
// for the heap it shares with it.

#include <QCoroFuture>
#include <QCoroTask>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace nelmo {

// The stack of each background thread. The platform's default follows the process's stack limit and may
// be small; JSON values nested kMaxJsonDepth levels deep are parsed, copied, compared and written out
// recursively on these threads, which takes about 400 KB in a Debug build.
inline constexpr uint kBackgroundStackBytes = 8u * 1024 * 1024;

// How much lower than the process's threads of its own the background threads are scheduled (a nice
// value added to theirs). A thread with an event loop, the window's above all, then gets a processor as
// soon as it wakes up, even while every worker is busy parsing or building; the workers still have every
// processor that nothing else wants.
inline constexpr int kBackgroundNiceIncrement = 10;

// The pool every background task runs on, its threads made with kBackgroundStackBytes of stack, one
// fewer than the processors (at least one): one processor stays for the window's thread.
QThreadPool& backgroundPool();

// Run at the start of every task on the pool: the first time on a thread, lowers its priority by
// kBackgroundNiceIncrement.
void enterBackgroundThread();

// Starts work that nobody awaits on the pool.
void startInBackground(std::function<void()> work);

template <class F>
QCoro::Task<std::invoke_result_t<F>> runInBackground(F function) {
    using T = std::invoke_result_t<F>;
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr failure;
    };
    // Named rather than temporary: GCC 12 destroys temporaries of a co_await expression twice.
    QFuture<Outcome> running =
        QtConcurrent::run(&backgroundPool(), [function = std::optional<F>(std::move(function))]() mutable {
            enterBackgroundThread();
            Outcome out;
            try {
                if constexpr (std::is_void_v<T>) {
                    (*function)();
                    out.value.emplace();
                } else {
                    out.value.emplace((*function)());
                }
            } catch (...) {
                out.failure = std::current_exception();
            }
            function.reset();
            return out;
        });
    // Awaited as a future without a value: awaiting the typed one would copy its result.
    QFuture<void> finished(running);
    co_await finished;
    Outcome outcome = running.takeResult();
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }
    if constexpr (!std::is_void_v<T>) {
        co_return std::move(*outcome.value);
    }
}

} // namespace nelmo
