/*
 * Checks the coroutine helpers: completers that many tasks can wait on, retries driven by a test
 * of the result, and a time limit with a fallback and a delayed cleanup. Timed tests set up the
 * virtual clock first, start the task, move the clock by hand and then look at what has finished.
 * Cleanup is observed apart from the result, because it comes later than the task's own end.
 */
#include "common/future_ext.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

namespace {

// A value that arrives after a delay of virtual time.
QCoro::Task<int> later(int value, std::chrono::milliseconds delay) {
    Completer<int> arrival;
    // The callback holds a copy of the completer, and completing that copy resumes the future
    // taken from the original, so copies share one state.
    timerSource().start(delay, [arrival, value]() mutable { arrival.complete(value); });
    QCoro::Task<int> waiting = arrival.future();
    co_return co_await std::move(waiting);
}

QCoro::Task<int> failing() {
    // The co_return below is not reached, but it makes this function a coroutine: the exception is
    // then stored in the task and surfaces when it is awaited, not at the call.
    throw std::runtime_error("boom");
    co_return 0;
}

} // namespace

class TestFutureExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void completerResumesEveryWaiter() {
        Completer<QString> completer;
        auto first = completer.future();
        auto second = completer.future();
        QVERIFY(!first.isReady());
        completer.complete(QStringLiteral("x"));
        QCOMPARE(test::await(std::move(first)), QStringLiteral("x"));
        QCOMPARE(test::await(std::move(second)), QStringLiteral("x"));
        QCOMPARE(test::await(completer.future()), QStringLiteral("x"));
        // A completer settles once: a second complete throws, while safeComplete leaves the first
        // value in place without an error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, completer.complete(QStringLiteral("y")));
        safeComplete(completer, QStringLiteral("y"));
        QCOMPARE(test::await(completer.future()), QStringLiteral("x"));
    }

    void completerCarriesErrors() {
        Completer<int> completer;
        auto waiting = completer.future();
        completer.completeError(std::make_exception_ptr(std::runtime_error("lost")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(std::move(waiting)));
    }

    void retryStopsAtAFailingTest() {
        int runs = 0;
        // The test returns true to ask for another run: 1 is below 2 and runs again, 2 is not and
        // becomes the result.
        const int result = test::await(retry<int>([&]() -> QCoro::Task<int> { co_return ++runs; },
                                                  [](const int& value) { return value < 2; }));
        QCOMPARE(result, 2);
        QCOMPARE(runs, 2);
    }

    void retryGivesUpAfterThreeRuns() {
        int runs = 0;
        try {
            test::await(
                retry<int>([&]() -> QCoro::Task<int> { co_return ++runs; }, [](const int&) { return true; }));
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("retry error"));
        }
        QCOMPARE(runs, 3);
    }

    void retryPassesFailuresOnAtOnce() {
        int runs = 0;
        // An exception from the task leaves retry during the first run, so the test that would ask
        // for more runs has no say.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::await(retry<int>(
                                                         [&] {
                                                             ++runs;
                                                             return failing();
                                                         },
                                                         [](const int&) { return true; })));
        QCOMPARE(runs, 1);
    }

    void timeoutCleanupRunsLateEvenAfterSuccess() {
        VirtualTime time;
        bool cleaned = false;
        auto task = withTimeout<int>(
            later(7, 1s), 10s, [] { return -1; }, [&] { cleaned = true; });
        time.advance(1s);
        QVERIFY(task.isReady());
        QCOMPARE(test::await(std::move(task)), 7);
        // The clock now stands at 1000 + 9299 = 10299 ms. Cleanup is due 300 ms after the 10 s
        // limit, at 10300 ms, even though the value arrived after one second.
        time.advance(9299ms);
        QVERIFY(!cleaned);
        time.advance(1ms);
        QVERIFY(cleaned);
        QCOMPARE(time.pendingCount(), 0);
    }

    void timeoutGivesTheFallback() {
        VirtualTime time;
        int cleanups = 0;
        Completer<int> pending;
        auto task = withTimeout<int>(
            pending.future(), std::nullopt, [] { return -1; }, [&] { ++cleanups; });
        // Without a given limit the default applies, 180000 ms, so one millisecond earlier the
        // task must still be waiting.
        time.advance(179999ms);
        QVERIFY(!task.isReady());
        time.advance(1ms);
        QCOMPARE(test::await(std::move(task)), -1);
        time.advance(300ms);
        QCOMPARE(cleanups, 1);
        // The answer that comes after the time-out finds the request settled.
        safeComplete(pending, 5);
        QCOMPARE(cleanups, 1);
    }

    void timeoutPassesFailuresOn() {
        VirtualTime time;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 test::await(withTimeout<int>(failing(), 10s, [] { return -1; })));
        // A task that fails at once must leave no timer behind, neither for the limit nor for the
        // cleanup.
        QCOMPARE(time.pendingCount(), 0);
    }

    void handleWatchIsAPassThrough() {
        QCOMPARE(test::await(handleWatch([] { return later(3, 0ms); })), 3);
    }
};

QTEST_GUILESS_MAIN(TestFutureExt)
#include "tst_future_ext.moc"
