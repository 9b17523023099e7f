/*
 * Runs the update loop of GlobalState on a virtual clock, with a scripted link answering the
 * core's start and stop calls. A test hands a list of tasks to handleStart, moves the clock by
 * hand and then compares the number of passes with the number of timers still pending. Together
 * the cases fix the rhythm of one pass per second, what a repeated start may change, and how a
 * stop acts on a waiting timer or on a pass in progress. init builds clock, link, core and state
 * in that order, and cleanup takes them down in reverse.
 */
#include "common/completer.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "models/log.h"
#include "support/log_capture.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestUpdateLoop : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VirtualTime> m_time;
    std::unique_ptr<test::ScriptedCoreLink> m_link;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<GlobalState> m_state;
    int m_passes = 0;

    // Gives a task that ends without suspending, so m_passes is already raised when advance
    // returns and can be compared directly.
    UpdateTask counting() {
        return [this]() -> QCoro::Task<void> {
            ++m_passes;
            co_return;
        };
    }

private Q_SLOTS:
    void init() {
        // The clock comes first so that it is in place before anything that could read the time or
        // arm a timer.
        m_time = std::make_unique<test::VirtualTime>();
        m_link = std::make_unique<test::ScriptedCoreLink>();
        m_link->reply(ActionMethod::startListener, true);
        m_link->reply(ActionMethod::stopListener, true);
        m_core = std::make_unique<CoreController>(*m_link);
        m_state = std::make_unique<GlobalState>();
        m_passes = 0;
    }
    void cleanup() {
        // The loop is stopped while the clock and the core still exist, so tests that end with a
        // timer pending leave none behind.
        m_state->stopUpdateTasks();
        m_state.reset();
        m_core.reset();
        m_link.reset();
        m_time.reset();
    }

    void startRunsAPassThenOneEverySecondUntilStop() {
        test::await(m_state->handleStart(*m_core, {counting()}));
        QCOMPARE(m_link->sentCount(ActionMethod::startListener), 1);
        QCOMPARE(m_passes, 1);
        m_time->advance(999ms);
        QCOMPARE(m_passes, 1);
        m_time->advance(1ms);
        QCOMPARE(m_passes, 2);
        // Passes at 2, 3 and 4 seconds join those at 0 and 1, which makes 5. The ten seconds after
        // the stop must add none.
        m_time->advance(3s);
        QCOMPARE(m_passes, 5);

        test::await(m_state->handleStop(*m_core));
        QCOMPARE(m_link->sentCount(ActionMethod::stopListener), 1);
        QVERIFY(!m_state->startTime);
        m_time->advance(10s);
        QCOMPARE(m_passes, 5);
        QCOMPARE(m_time->pendingCount(), 0);
    }

    void secondStartKeepsTheFirstStartTime() {
        test::await(m_state->handleStart(*m_core, {counting()}));
        const DateTime first = *m_state->startTime;
        // The clock moves between the two starts, so a start time taken anew would differ from the
        // first by 1.5 seconds.
        m_time->advance(1500ms);
        QVERIFY(m_state->isStart());
        test::await(m_state->handleStart(*m_core, {counting()}));
        QCOMPARE(*m_state->startTime, first);
    }

    void startWhileATimerWaitsNeitherReplacesTasksNorRunsAPass() {
        test::await(m_state->handleStart(*m_core, {counting()}));
        int otherRuns = 0;
        UpdateTask other = [&]() -> QCoro::Task<void> {
            ++otherRuns;
            co_return;
        };
        // The timer of the first start is still pending, so this call leaves the running loop
        // alone: the next pass runs the first list, and one timer is pending instead of two.
        test::await(m_state->handleStart(*m_core, {other}));
        QCOMPARE(m_passes, 1);
        m_time->advance(1s);
        QCOMPARE(m_passes, 2);
        QCOMPARE(otherRuns, 0);
        QCOMPARE(m_time->pendingCount(), 1);
    }

    void emptyTaskListArmsNoTimer() {
        test::await(m_state->handleStart(*m_core, {}));
        QCOMPARE(m_time->pendingCount(), 0);
        QVERIFY(!m_state->updateTimer);
    }

    // A failing task is logged, the pass goes on with the next task and the loop keeps its pace.
    void failingTaskIsLoggedAndTheLoopGoesOn() {
        const test::LogCapture capture;
        UpdateTask failing = []() -> QCoro::Task<void> {
            throw std::runtime_error("invalid json");
            // Not reached, but it makes the lambda a coroutine, so the exception travels in the
            // returned task instead of leaving the call directly.
            co_return;
        };
        // The failing task stands first, so the count of the second one shows that the pass went
        // on after the failure. Passes at 0, 1 and 2 seconds give three counts and three warnings.
        test::await(m_state->handleStart(*m_core, {failing, counting()}));
        m_time->advance(2s);
        const QStringList warnings = capture.lines(LogLevel::warning);
        QCOMPARE(m_passes, 3);
        QCOMPARE(warnings.size(), 3);
        QVERIFY(warnings.first().contains(u"invalid json"_qs));
        QCOMPARE(m_time->pendingCount(), 1);
    }

    // A stop, or a stop and a new start, while a pass waits on the core: one pass at a time, and the
    // loop goes on only when it was started again.
    void stopWhileAPassRuns_data() {
        QTest::addColumn<bool>("startAgain");
        QTest::newRow("stop") << false;
        QTest::newRow("stop and start") << true;
    }
    void stopWhileAPassRuns() {
        QFETCH(bool, startAgain);
        Completer<bool> release;
        int inFlight = 0;
        int maxInFlight = 0;
        UpdateTask slow = [&]() -> QCoro::Task<void> {
            ++m_passes;
            // inFlight is raised before the wait and lowered after it, so two overlapping passes
            // would leave a maximum of 2.
            maxInFlight = std::max(maxInFlight, ++inFlight);
            auto waiting = release.future();
            co_await waiting;
            --inFlight;
        };
        // Not awaited, as the pass it begins stays suspended until release is completed further
        // down.
        m_state->handleStart(*m_core, {slow});
        QVERIFY(m_state->isPassRunning());
        test::await(m_state->handleStop(*m_core));
        if (startAgain) {
            test::await(m_state->handleStart(*m_core, {slow}));
        }
        // The second start returned without running a pass beside the one still waiting.
        QCOMPARE(m_passes, 1);
        release.complete(true);
        QVERIFY(test::waitUntil([&] { return !m_state->isPassRunning(); }));
        QCOMPARE(m_time->pendingCount(), startAgain ? 1 : 0);
        QCOMPARE(maxInFlight, 1);
    }
};

QTEST_GUILESS_MAIN(TestUpdateLoop)
#include "tst_update_loop.moc"
