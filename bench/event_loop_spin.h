#pragma once

// Drives the event loop by hand inside a benchmark, bounded in time.

#include "core/service/core_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <optional>

namespace nelmo::bench {

// Spins until the predicate holds or `limitMs` passes; also runs deferred deletions, which exec() would.
template <class Predicate>
bool spinUntil(Predicate predicate, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!predicate()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The task's result, or none when it did not finish within `limitMs`.
template <class T>
std::optional<T> run(QCoro::Task<T> task, int limitMs) {
    std::optional<T> result;
    auto runner = [&]() -> QCoro::Task<void> { result = co_await task; };
    auto running = runner();
    spinUntil([&] { return result.has_value(); }, limitMs);
    return result;
}

// Starts the stand-in core for a benchmark; marks the benchmark skipped when it does not come up.
inline bool preloadCore(CoreService& service, benchmark::State& state) {
    if (run(service.preload(), 20'000).value_or(QStringLiteral("no answer")) != QString()) {
        state.SkipWithError("the stand-in core did not start");
        return false;
    }
    return true;
}

} // namespace nelmo::bench
