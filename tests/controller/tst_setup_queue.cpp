// Set-ups one at a time: a request during a run waits, later ones join it with merged flags, failures
// reach the callers of their own run, and idle() waits for the queue to empty.

#include "controller/setup_queue.h"
#include "support/wait.h"

#include <QTest>
#include <stdexcept>

using namespace nelmo;

namespace {

// Each run records its request and waits until the test releases it.
struct GatedRunner {
    QList<SetupRequest> runs;
    QList<Completer<bool>> gates;
    int active = 0;
    int maxActive = 0;

    SetupQueue::Runner runner() {
        return [this](SetupRequest request) -> QCoro::Task<void> {
            runs.append(request);
            Completer<bool> gate;
            gates.append(gate);
            maxActive = std::max(maxActive, ++active);
            auto released = gate.future();
            const bool ok = co_await released;
            --active;
            if (!ok) {
                throw std::runtime_error("yaml: bad");
            }
        };
    }
    void release(int run, bool ok = true) { gates[run].complete(ok); }
};

// Starts a submit and records when it ends and how.
struct Caller {
    bool done = false;
    QString error;
    QCoro::Task<void> task;

    Caller(SetupQueue& queue, SetupRequest request)
        : task(run(queue, std::move(request))) {}
    QCoro::Task<void> run(SetupQueue& queue, SetupRequest request) {
        try {
            auto submitted = queue.submit(std::move(request));
            co_await submitted;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        done = true;
    }
};

} // namespace

class TestSetupQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestsWhileRunningJoinOneWaitingRun() {
        GatedRunner gated;
        SetupQueue queue(gated.runner());
        QStringList hooks;
        Caller first(queue, SetupRequest{false, {}, true});
        Caller second(queue, SetupRequest{false, [&] { hooks << "start"; }, true});
        Caller third(queue, SetupRequest{true, {}, false});
        Caller fourth(queue, SetupRequest{false, [&] { hooks << "again"; }, true});
        QCOMPARE(gated.runs.size(), 1);
        QVERIFY(queue.hasWaiting());

        gated.release(0);
        QVERIFY(first.done);
        QVERIFY(!second.done);
        QCOMPARE(gated.runs.size(), 2);
        const SetupRequest merged = gated.runs[1];
        QVERIFY(merged.force);
        QVERIFY(!merged.silence);
        QVERIFY(merged.preloadInvoke);
        merged.preloadInvoke();
        QCOMPARE(hooks, (QStringList{"start", "again"}));

        gated.release(1);
        QVERIFY(second.done && third.done && fourth.done);
        QCOMPARE(gated.runs.size(), 2);
        QCOMPARE(gated.maxActive, 1);
        QVERIFY(!queue.isBusy());
    }

    // A set-up that never suspends has ended before its caller starts waiting.
    void setupEndingAtOnce() {
        int runs = 0;
        SetupQueue queue([&](SetupRequest) -> QCoro::Task<void> {
            ++runs;
            co_return;
        });
        test::await(queue.submit({}), 1000);
        QCOMPARE(runs, 1);
        QVERIFY(!queue.isBusy());
    }

    void silentOnlyWhenAllAre_data() {
        QTest::addColumn<bool>("firstSilent");
        QTest::addColumn<bool>("secondSilent");
        QTest::addColumn<bool>("merged");
        QTest::newRow("both") << true << true << true;
        QTest::newRow("first loud") << false << true << false;
        QTest::newRow("second loud") << true << false << false;
    }
    void silentOnlyWhenAllAre() {
        QFETCH(bool, firstSilent);
        QFETCH(bool, secondSilent);
        QFETCH(bool, merged);
        QCOMPARE(mergeSetupRequests({false, {}, firstSilent}, {false, {}, secondSilent}).silence, merged);
    }

    void failureReachesOnlyItsOwnCallers() {
        GatedRunner gated;
        SetupQueue queue(gated.runner());
        Caller first(queue, {});
        Caller second(queue, {});
        gated.release(0, false);
        QCOMPARE(first.error, QStringLiteral("yaml: bad"));
        QCOMPARE(gated.runs.size(), 2);
        gated.release(1);
        QVERIFY(second.done);
        QVERIFY(second.error.isEmpty());
    }

    void idleWaitsForRunningAndWaiting() {
        GatedRunner gated;
        SetupQueue queue(gated.runner());
        test::await(queue.idle(), 100); // nothing runs: at once
        Caller first(queue, {});
        Caller second(queue, {});
        bool idle = false;
        // The coroutine lambda is named: its captures must outlive the suspended coroutine.
        const auto waitIdle = [&]() -> QCoro::Task<void> {
            auto empty = queue.idle();
            co_await empty;
            idle = true;
        };
        auto waiting = waitIdle();
        gated.release(0);
        QVERIFY(!idle);
        gated.release(1);
        QVERIFY(idle);
    }

    // A caller resumed by the end of a run may submit again at once; that starts a new run.
    void submitFromACompletedCaller() {
        GatedRunner gated;
        SetupQueue queue(gated.runner());
        std::optional<Caller> next;
        const auto submitTwice = [&]() -> QCoro::Task<void> {
            auto submitted = queue.submit({});
            co_await submitted;
            next.emplace(queue, SetupRequest{true, {}, false});
        };
        auto chained = submitTwice();
        gated.release(0);
        QCOMPARE(gated.runs.size(), 2);
        QVERIFY(gated.runs[1].force);
        QVERIFY(queue.isBusy());
        gated.release(1);
        QVERIFY(next->done);
        QVERIFY(!queue.isBusy());
    }
};

QTEST_GUILESS_MAIN(TestSetupQueue)
#include "tst_setup_queue.moc"
