#pragma once

// Drives the event loop by hand inside a benchmark, bounded in time.

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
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

} // namespace nelmo::bench
