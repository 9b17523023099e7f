#pragma once

// Background work: a function runs on the shared thread pool and the calling coroutine resumes on its
// own thread with the result, or with the exception the function threw. The function must own its
// input (capture copies), so the caller's data cannot change under it.

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace nelmo {

template <class F>
QCoro::Task<std::invoke_result_t<F>> runInBackground(F function) {
    using T = std::invoke_result_t<F>;
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr failure;
    };
    // Named rather than temporary: GCC 12 destroys temporaries of a co_await expression twice.
    QFuture<Outcome> running = QtConcurrent::run([function = std::move(function)]() mutable {
        Outcome out;
        try {
            out.value.emplace(function());
        } catch (...) {
            out.failure = std::current_exception();
        }
        return out;
    });
    Outcome outcome = co_await running;
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }
    co_return std::move(*outcome.value);
}

} // namespace nelmo
