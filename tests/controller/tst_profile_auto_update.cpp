/*
 * Drives ProfileAutoUpdate on a virtual clock with a pass coroutine that counts its runs and can
 * be held open by a Completer. Together the tests pin down the rhythm: a pass runs inside start(),
 * the next begins 1200 s after the previous one ended, an exception is logged without stopping the
 * schedule, and destroying the object during a pass leaves no timer behind.
 */
#include "common/completer.h"
#include "controller/profile_auto_update.h"
#include "support/log_capture.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestProfileAutoUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void passAtStartThenEveryIntervalAfterThePassEnds() {
        test::VirtualTime clock;
        int passes = 0;
        // While this is empty a pass ends at once; once it holds a completer, the next pass waits
        // on its future.
        std::optional<Completer<bool>> slow;
        ProfileAutoUpdate autoUpdate([&]() -> QCoro::Task<void> {
            ++passes;
            if (slow) {
                auto waiting = slow->future();
                co_await waiting;
            }
        });
        autoUpdate.start();
        // A repeated start() must add neither a pass nor a second timer.
        autoUpdate.start();
        QCOMPARE(passes, 1);
        clock.advance(1199s);
        QCOMPARE(passes, 1);
        slow.emplace();
        clock.advance(1s);
        QCOMPARE(passes, 2);
        // The pass runs long: nothing more starts until it ends, then the interval counts from there.
        clock.advance(3000s);
        QCOMPARE(passes, 2);
        slow->complete(true);
        slow.reset();
        clock.advance(1199s);
        QCOMPARE(passes, 2);
        clock.advance(1s);
        QCOMPARE(passes, 3);
    }

    void failingPassIsLoggedAndTheRhythmGoesOn() {
        test::VirtualTime clock;
        int passes = 0;
        test::LogCapture log;
        ProfileAutoUpdate autoUpdate([&]() -> QCoro::Task<void> {
            ++passes;
            throw std::runtime_error("broken");
            // Unreachable, but a co_return makes the lambda a coroutine, so the exception travels
            // in the task instead of leaving the call.
            co_return;
        });
        autoUpdate.start();
        clock.advance(1200s);
        QCOMPARE(passes, 2);
        QCOMPARE(log.logs.first().payload, QStringLiteral("[APP] autoUpdateProfiles error: broken"));
        QCOMPARE(log.logs.first().logLevel, LogLevel::warning);
    }

    void destroyedWhilePassingSchedulesNothing() {
        test::VirtualTime clock;
        Completer<bool> slow;
        int passes = 0;
        {
            ProfileAutoUpdate autoUpdate([&]() -> QCoro::Task<void> {
                ++passes;
                auto waiting = slow.future();
                co_await waiting;
            });
            autoUpdate.start();
        }
        slow.complete(true);
        QCOMPARE(clock.pendingCount(), 0);
        clock.advance(3000s);
        QCOMPARE(passes, 1);
    }
};

QTEST_GUILESS_MAIN(TestProfileAutoUpdate)
#include "tst_profile_auto_update.moc"
