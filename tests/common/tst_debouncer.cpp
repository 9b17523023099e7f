/*
 * Checks two ways of holding back repeated calls that share a FunctionTag: Debouncer starts its
 * wait anew at each call and runs the last function given, while Throttler takes the first and
 * turns away others until the period is over. All tests but the last create a VirtualTime before
 * the object under test and move it by hand, so due functions run inside advance() and limits can
 * be checked to the millisecond. The last one uses the timers of the real event loop.
 */
#include "common/debouncer.h"
#include "common/throttler.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

class TestDebouncer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void debounceRunsOnlyTheLastCallOfABurst() {
        VirtualTime time;
        Debouncer debouncer;
        QList<std::pair<int, qint64>> runs;
        const qint64 start = time.now().millisecondsSinceEpoch();
        for (int call = 1; call <= 3; ++call) {
            // The loop variable is captured by value because the function runs after the loop has
            // moved on.
            debouncer.call(FunctionTag::updateConfig, [&, call] {
                runs.append({call, time.now().millisecondsSinceEpoch() - start});
            });
            time.advance(100ms);
        }
        time.advance(10s);
        // The calls come at 0, 100 and 200 ms, and each replaces the one before. The third runs
        // after the default wait of 600 ms, at 200 + 600 = 800, and sees that time although the
        // clock is being moved on to 10,300.
        QCOMPARE(runs, (QList<std::pair<int, qint64>>{{3, 800}}));
    }

    void debounceKeepsTagsApart() {
        VirtualTime time;
        Debouncer debouncer;
        QStringList runs;
        debouncer.call(
            FunctionTag::updateDelay, [&] { runs << QStringLiteral("delay"); }, 5s);
        debouncer.call(
            FunctionTag::checkIp, [&] { runs << QStringLiteral("ip"); }, 300ms);
        // One millisecond short of the 300 ms wait nothing may have run; the next step reaches it
        // exactly, while the other tag still waits for its 5 s.
        time.advance(299ms);
        QVERIFY(runs.isEmpty());
        time.advance(1ms);
        QCOMPARE(runs, QStringList{QStringLiteral("ip")});
        time.advance(5s);
        QCOMPARE(runs, (QStringList{QStringLiteral("ip"), QStringLiteral("delay")}));
    }

    void debounceCancel() {
        VirtualTime time;
        Debouncer debouncer;
        // Cancelling a tag with nothing pending has to be harmless and must not affect later
        // calls.
        debouncer.cancel(FunctionTag::updateConfig);
        bool ran = false;
        debouncer.call(FunctionTag::updateConfig, [&] { ran = true; });
        debouncer.cancel(FunctionTag::updateConfig);
        time.advance(1s);
        QVERIFY(!ran);
        // The timer itself must be gone, not merely left to fire without effect.
        QCOMPARE(time.pendingCount(), 0);
        debouncer.call(FunctionTag::updateConfig, [&] { ran = true; });
        time.advance(600ms);
        QVERIFY(ran);
    }

    // The function may schedule its own tag again (a debounced refresh that re-arms itself).
    void debouncedFunctionMayCallItsTagAgain() {
        VirtualTime time;
        Debouncer debouncer;
        int runs = 0;
        std::function<void()> again = [&] {
            if (++runs < 3) {
                debouncer.call(FunctionTag::updateGroups, again);
            }
        };
        // The runs fall at 600, 1200 and 1800 ms, all within one advance, and the third does not
        // call again. Each new call is made while the old function is still running, so clearing
        // the tag after that function returns would lose it.
        debouncer.call(FunctionTag::updateGroups, again);
        time.advance(5s);
        QCOMPARE(runs, 3);
    }

    void trailingThrottleDropsCallsWithinThePeriod() {
        VirtualTime time;
        Throttler throttler;
        QStringList runs;
        // The result tells whether the call was turned away: false means it was accepted, true
        // that a period for the tag was already running.
        QCOMPARE(throttler.call(
                     FunctionTag::logs, [&] { runs << QStringLiteral("first"); }, 300ms),
                 false);
        time.advance(100ms);
        QCOMPARE(throttler.call(
                     FunctionTag::logs, [&] { runs << QStringLiteral("second"); }, 300ms),
                 true);
        time.advance(199ms);
        QVERIFY(runs.isEmpty());
        // 100 + 199 + 1 makes 300 ms since the first call, so the first function runs now. The
        // second was dropped rather than postponed, which is why another second adds nothing.
        time.advance(1ms);
        QCOMPARE(runs, QStringList{QStringLiteral("first")});
        time.advance(1s);
        QCOMPARE(runs, QStringList{QStringLiteral("first")});
    }

    void leadingThrottleRunsAtOnce() {
        VirtualTime time;
        Throttler throttler;
        int runs = 0;
        // The last argument asks for the function to run inside call() itself, at the start of the
        // period instead of its end.
        QCOMPARE(throttler.call(
                     FunctionTag::requests, [&] { ++runs; }, 300ms, true),
                 false);
        QCOMPARE(runs, 1);
        time.advance(299ms);
        QCOMPARE(throttler.call(
                     FunctionTag::requests, [&] { ++runs; }, 300ms, true),
                 true);
        QCOMPARE(runs, 1);
        time.advance(1ms);
        QCOMPARE(throttler.call(
                     FunctionTag::requests, [&] { ++runs; }, 300ms, true),
                 false);
        // Exactly 2 also shows that nothing ran at the end of the first period; a run there as
        // well would have made it 3.
        QCOMPARE(runs, 2);
    }

    void throttleCancelDropsThePendingFunction() {
        VirtualTime time;
        Throttler throttler;
        bool ran = false;
        throttler.call(
            FunctionTag::renderPause, [&] { ran = true; }, 5s);
        throttler.cancel(FunctionTag::renderPause);
        time.advance(10s);
        QVERIFY(!ran);
        // The cancelled timer can no longer end the period, so being accepted here shows that
        // cancel() freed the tag as well as dropping the function.
        QCOMPARE(throttler.call(
                     FunctionTag::renderPause, [&] { ran = true; }, 5s),
                 false);
    }

    // The real event loop's timers behind the same seam.
    void eventLoopTimers() {
        Debouncer debouncer;
        int runs = 0;
        debouncer.call(
            FunctionTag::checkIp, [&] { ++runs; }, 20ms);
        // The different amounts tell the outcomes apart: 10 means only the second function ran, 1
        // only the first, 11 both.
        debouncer.call(
            FunctionTag::checkIp, [&] { runs += 10; }, 20ms);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 10, 2000);
        // The extra wait lets a first function that was not cancelled show itself late.
        QTest::qWait(50);
        QCOMPARE(runs, 10);
    }
};

QTEST_GUILESS_MAIN(TestDebouncer)
#include "tst_debouncer.moc"
