// Time limits of many waiters kept on one timer per thread.

#include "core/service/deadline_queue.h"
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
};

QTEST_GUILESS_MAIN(TestDeadlineQueue)
#include "tst_deadline_queue.moc"
