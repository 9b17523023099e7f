/*
 * Drives ExitSequence with steps that finish only when the test completes them, and reads the
 * order of events from one journal. Step starts and ends, the arming of the watchdog and the log
 * lines all land in that list. Ending the process and arming the timer are replaced by callbacks
 * that merely record their argument. Each test awaits the running sequence before it returns,
 * because the suspended steps refer to its local variables.
 */
#include "common/common_print.h"
#include "common/completer.h"
#include "controller/exit_sequence.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// A step that records its start and completes when the test says so.
struct PendingStep {
    QString name;
    QStringList& journal;
    Completer<bool> done;

    // The lambda is a coroutine that reaches `this` through its closure, so both the stored Step
    // and this PendingStep must outlive the suspended task.
    ExitSteps::Step step() {
        return [this]() -> QCoro::Task<void> {
            journal.append(name + QStringLiteral(" started"));
            auto waiting = done.future();
            // Completing with false makes the step throw, which is how a test simulates a failed
            // cleanup.
            if (!co_await waiting) {
                throw std::runtime_error("step failed");
            }
            journal.append(name + QStringLiteral(" done"));
        };
    }
};

} // namespace

class TestExitSequence : public QObject {
    Q_OBJECT

    QStringList m_journal;
    // Empty until endProcess is called, which tells "not ended yet" apart from exit code 0.
    std::optional<int> m_exitCode;
    std::optional<std::chrono::milliseconds> m_watchdog;

    ExitSteps steps(QList<ExitSteps::Step> cleanups, ExitSteps::Step shutdown) {
        return ExitSteps{.desktopCleanups = std::move(cleanups),
                         .shutdownCore = std::move(shutdown),
                         .endProcess = [this](int code) { m_exitCode = code; },
                         .armWatchdog =
                             [this](std::chrono::milliseconds delay) {
                                 m_journal.append(QStringLiteral("watchdog"));
                                 m_watchdog = delay;
                             }};
    }

private Q_SLOTS:
    void init() {
        m_journal.clear();
        m_exitCode.reset();
        m_watchdog.reset();
        // Attached after the journal is cleared. The sink captures this object, so cleanup
        // replaces it with an empty one.
        commonPrint().attach([this](const QString& line, LogLevel) { m_journal.append(line); });
    }
    void cleanup() { commonPrint().attach({}); }

    void cleansUpSideBySideThenShutsTheCoreDownAndEnds() {
        PendingStep proxy{QStringLiteral("proxy"), m_journal, {}};
        PendingStep tray{QStringLiteral("tray"), m_journal, {}};
        PendingStep core{QStringLiteral("core"), m_journal, {}};
        ExitSequence exit(steps({proxy.step(), tray.step()}, core.step()));
        // The sequence runs up to its first suspension inside this call, so the journal can be
        // checked without an event loop.
        auto running = exit.run();
        QCOMPARE(m_journal, QStringList({QStringLiteral("watchdog"), QStringLiteral("proxy started"),
                                         QStringLiteral("tray started")}));
        QCOMPARE(m_watchdog, std::optional<std::chrono::milliseconds>(3s));
        // The tray finishes first although it started second; the core must still wait for the
        // proxy.
        tray.done.complete(true);
        QVERIFY(!m_journal.contains(QStringLiteral("core started")));
        proxy.done.complete(true);
        // Completing the last cleanup resumes the sequence at once, within complete().
        QCOMPARE(m_journal.last(), QStringLiteral("core started"));
        QVERIFY(!m_exitCode);
        core.done.complete(true);
        test::await(std::move(running));
        QCOMPARE(m_journal.mid(m_journal.size() - 2),
                 QStringList({QStringLiteral("core done"), QStringLiteral("[APP] exit")}));
        QCOMPARE(m_exitCode, std::optional(0));
    }

    void aFailingStepStillEndsTheProcess() {
        PendingStep proxy{QStringLiteral("proxy"), m_journal, {}};
        PendingStep core{QStringLiteral("core"), m_journal, {}};
        ExitSequence exit(steps({proxy.step()}, core.step()));
        auto running = exit.run();
        // Both the cleanup and the core shutdown throw, yet the sequence goes on to the log line
        // and exit code 0.
        proxy.done.complete(false);
        core.done.complete(false);
        test::await(std::move(running));
        QCOMPARE(m_exitCode, std::optional(0));
        QVERIFY(m_journal.contains(QStringLiteral("[APP] exit")));
    }

    // The sequence itself does not skip a stuck cleanup: the core stays untouched and the process
    // runs on. Only the watchdog, armed before the first step, bounds the wait at three seconds.
    void aHangingStepLeavesTheEndToTheWatchdog() {
        PendingStep proxy{QStringLiteral("proxy"), m_journal, {}};
        PendingStep core{QStringLiteral("core"), m_journal, {}};
        ExitSequence exit(steps({proxy.step()}, core.step()));
        auto running = exit.run();
        QCOMPARE(m_journal.first(), QStringLiteral("watchdog"));
        QCOMPARE(m_watchdog, std::optional<std::chrono::milliseconds>(3s));
        QVERIFY(!m_exitCode);
        QVERIFY(!m_journal.contains(QStringLiteral("core started")));
        // Releases the steps so that the sequence can finish before the locals are destroyed.
        proxy.done.complete(true);
        core.done.complete(true);
        test::await(std::move(running));
    }

    void aSecondExitWhileOneRunsChangesNothing() {
        PendingStep core{QStringLiteral("core"), m_journal, {}};
        ExitSequence exit(steps({}, core.step()));
        auto first = exit.run();
        // The second call's task finishes while the first still waits for the core, so it neither
        // joins that run nor ends the process.
        test::await(exit.run());
        QCOMPARE(m_journal.count(QStringLiteral("watchdog")), 1);
        QCOMPARE(m_journal.count(QStringLiteral("core started")), 1);
        QVERIFY(!m_exitCode);
        core.done.complete(true);
        test::await(std::move(first));
        QCOMPARE(m_exitCode, std::optional(0));
    }
};

QTEST_GUILESS_MAIN(TestExitSequence)
#include "tst_exit_sequence.moc"
