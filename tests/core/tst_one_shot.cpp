// A value that arrives once, and the waiters that wait for it with or without a time limit.

#include "core/service/one_shot.h"
#include "support/wait.h"

#include <QTest>
#include <QThread>
#include <QTimer>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// One waiter: how often it came back from its wait and what it got.
struct Waiter {
    int wakeUps = 0;
    std::optional<int> got;

    QCoro::Task<void> wait(const OneShot<int>& shot, std::chrono::milliseconds limit) {
        auto waiting = shot.wait(limit);
        got = co_await waiting;
        ++wakeUps;
    }
};

// A value that counts the copies made of it; moves are free.
struct CountedCopies {
    std::shared_ptr<int> copies = std::make_shared<int>(0);

    CountedCopies() = default;
    CountedCopies(const CountedCopies& other)
        : copies(other.copies) {
        ++*copies;
    }
    CountedCopies(CountedCopies&&) = default;
    CountedCopies& operator=(const CountedCopies&) = delete;
    CountedCopies& operator=(CountedCopies&&) = default;
};

// Lets every event that is already queued run, a bounded number of passes.
void drainEvents() {
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace

class TestOneShot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waiterGetsWhatArrives_data() {
        QTest::addColumn<int>("resolveAfterMs");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("value before the time-out") << 0 << std::optional<int>(7);
        QTest::newRow("no value: the time-out gives none") << -1 << std::optional<int>();
    }
    void waiterGetsWhatArrives() {
        QFETCH(int, resolveAfterMs);
        QFETCH(std::optional<int>, expected);
        const OneShot<int> shot;
        Waiter waiter;
        auto waiting = waiter.wait(shot, 50ms);
        if (resolveAfterMs >= 0) {
            QTimer::singleShot(resolveAfterMs, [shot] { shot.resolve(7); });
        }
        QVERIFY(test::waitUntil([&] { return waiter.wakeUps > 0; }, 5000));
        drainEvents();
        QCOMPARE(waiter.wakeUps, 1);
        QCOMPARE(waiter.got, expected);
    }

    void resolvedShotIsGivenAtOnce() {
        const OneShot<int> shot;
        shot.resolve(3);
        QVERIFY(!shot.resolve(4));
        Waiter waiter;
        auto waiting = waiter.wait(shot, 0ms);
        QCOMPARE(waiter.wakeUps, 1);
        QCOMPARE(waiter.got, std::optional<int>(3));
    }

    // A reply has one consumer: it gets the value itself, resolved before or after it began to wait.
    void takenValueIsMovedNotCopied_data() {
        QTest::addColumn<bool>("resolvedFirst");
        QTest::newRow("resolved before the wait") << true;
        QTest::newRow("resolved during the wait") << false;
    }
    void takenValueIsMovedNotCopied() {
        QFETCH(bool, resolvedFirst);
        const OneShot<CountedCopies> shot;
        CountedCopies value;
        const std::shared_ptr<int> copies = value.copies;
        if (resolvedFirst) {
            shot.resolve(std::move(value));
        } else {
            QTimer::singleShot(0, [shot, &value] { shot.resolve(std::move(value)); });
        }
        const std::optional<CountedCopies> taken = test::await(shot.take(5000ms));
        QVERIFY(taken);
        QCOMPARE(taken->copies, copies);
        QCOMPARE(*copies, 0);
    }

    // The value and the time-out fall due in the same pass of a busy event loop: the waiter wakes once,
    // with the value, and no late wake-up reaches it after it has finished.
    void valueArrivingWithTheTimeOutWakesTheWaiterOnce() {
        for (int round = 0; round < 20; ++round) {
            const OneShot<int> shot;
            Waiter waiter;
            {
                auto waiting = waiter.wait(shot, 20ms);
                QTimer::singleShot(10, Qt::PreciseTimer, [shot, round] { shot.resolve(round); });
                // Both timers are overdue when the loop next looks at them.
                QThread::msleep(60);
                QVERIFY(test::waitUntil([&] { return waiter.wakeUps > 0; }, 5000));
                QCOMPARE(waiter.got, std::optional<int>(round));
            }
            // The waiter's frames are gone now; a stale wake-up would resume freed memory.
            drainEvents();
            QCOMPARE(waiter.wakeUps, 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestOneShot)
#include "tst_one_shot.moc"
