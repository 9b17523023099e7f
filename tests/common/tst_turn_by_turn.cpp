// Jobs run one per turn of the event loop, each from a timer of its own, in order.

#include "common/turn_by_turn.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

class TestTurnByTurn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachJobRunsInATurnOfItsOwn() {
        test::VirtualTime clock;
        TurnByTurn turns;
        QStringList ran;
        QList<qsizetype> turnsWaitingMeanwhile;
        std::deque<std::function<void()>> jobs;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            jobs.push_back([&, name] {
                ran << name;
                turnsWaitingMeanwhile << clock.pendingCount();
            });
        }
        turns.replace(std::move(jobs));
        QVERIFY(ran.isEmpty());
        QCOMPARE(turns.pending(), 3);
        clock.advance(0ms);
        QCOMPARE(ran, (QStringList{"a", "b", "c"}));
        // While a job runs, the next one waits for a turn of its own, and none after the last.
        QCOMPARE(turnsWaitingMeanwhile, (QList<qsizetype>{1, 1, 0}));
    }

    void replacingDropsTheJobsNotYetRun() {
        test::VirtualTime clock;
        TurnByTurn turns;
        QStringList ran;
        turns.replace({[&] {
                           ran << QStringLiteral("a");
                           turns.replace({[&] { ran << QStringLiteral("c"); }});
                       },
                       [&] { ran << QStringLiteral("b"); }});
        clock.advance(0ms);
        QCOMPARE(ran, (QStringList{"a", "c"}));
    }

    // Replaced again before the first turn: one turn waits, and it runs the latest jobs only.
    void replacingBeforeTheFirstTurnKeepsOneTurn() {
        test::VirtualTime clock;
        TurnByTurn turns;
        QStringList ran;
        turns.replace({[&] { ran << QStringLiteral("a"); }});
        turns.replace({[&] { ran << QStringLiteral("b"); }});
        QCOMPARE(clock.pendingCount(), 1);
        clock.advance(0ms);
        QCOMPARE(ran, (QStringList{"b"}));
    }

    void goneBeforeItsTurnRunsNothing() {
        test::VirtualTime clock;
        bool ran = false;
        {
            TurnByTurn turns;
            turns.replace({[&] { ran = true; }});
        }
        clock.advance(0ms);
        QVERIFY(!ran);
        QCOMPARE(clock.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTurnByTurn)
#include "tst_turn_by_turn.moc"
