// Time limits of many waiters kept on one timer per thread, and the event loop timers on top of it.

#include "common/deadline_queue.h"
#include "common/timer_source.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestDeadlineQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void callsComeWhenDueAndCancelledOnesNever() {
        DeadlineQueue& queue = DeadlineQueue::ofThisThread();
        QStringList called;
        queue.schedule(30ms, [&] { called << QStringLiteral("late"); });
        const auto cancelled = queue.schedule(20ms, [&] { called << QStringLiteral("cancelled"); });
        queue.schedule(10ms, [&] { called << QStringLiteral("early"); });
        queue.cancel(cancelled);
        QVERIFY(test::waitUntil([&] { return called.size() == 2; }));
        QCOMPARE(called, (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
        QCOMPARE(queue.size(), 0);
    }

    // The cancelled call is due with the first: it must not run once the first has cancelled it.
    void aCallMayScheduleAndCancelOthers() {
        DeadlineQueue& queue = DeadlineQueue::ofThisThread();
        QStringList called;
        DeadlineQueue::Handle doomed;
        queue.schedule(5ms, [&] {
            called << QStringLiteral("first");
            queue.cancel(doomed);
            queue.schedule(0ms, [&] { called << QStringLiteral("follower"); });
        });
        doomed = queue.schedule(5ms, [&] { called << QStringLiteral("doomed"); });
        QVERIFY(test::waitUntil([&] { return called.size() == 2; }));
        // Nothing is left to run late.
        QCOMPARE(queue.size(), 0);
        QCOMPARE(called, (QStringList{QStringLiteral("first"), QStringLiteral("follower")}));
    }

    // An owner that ends, or whose call is replaced, is never called back; a moved call runs once.
    void aScheduledCallIsCancelledWhenLetGo() {
        QStringList called;
        {
            const ScheduledCall dropped(1ms, [&] { called << QStringLiteral("dropped"); });
        }
        ScheduledCall replaced(1ms, [&] { called << QStringLiteral("replaced"); });
        replaced = ScheduledCall(2ms, [&] { called << QStringLiteral("replacement"); });
        ScheduledCall moved(std::move(replaced));
        ScheduledCall last(3ms, [&] { called << QStringLiteral("last"); });
        QVERIFY(test::waitUntil([&] { return called.contains(QStringLiteral("last")); }));
        QCOMPARE(called, (QStringList{QStringLiteral("replacement"), QStringLiteral("last")}));
        QCOMPARE(DeadlineQueue::ofThisThread().size(), 0);
    }

    // The event loop's timers ride on the queue: a callback may cancel its own id, which has fired,
    // and start another; a cancelled timer never fires.
    void theEventLoopTimersKeepTheirIds() {
        QStringList called;
        TimerId first = 0;
        const TimerId cancelled = timerSource().start(2ms, [&] { called << QStringLiteral("cancelled"); });
        first = timerSource().start(1ms, [&] {
            called << QStringLiteral("first");
            timerSource().cancel(first);
            timerSource().start(0ms, [&] { called << QStringLiteral("follower"); });
        });
        timerSource().cancel(cancelled);
        QVERIFY(test::waitUntil([&] { return called.size() == 2; }));
        QCOMPARE(called, (QStringList{QStringLiteral("first"), QStringLiteral("follower")}));
    }
};

QTEST_GUILESS_MAIN(TestDeadlineQueue)
#include "tst_deadline_queue.moc"
