/*
 * Checks a list that keeps its newest items up to a maximum, and a free function that cuts a plain
 * QList by the same rule. The items sit in a shared deque, so the tests look at them through the
 * list, through a copy and through storage handed in from outside. The data-driven tests pair a
 * maximum with the items that must remain.
 */
#include "common/fixed_list.h"

#include <QTest>

using namespace nelmo;

class TestFixedList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsTheLastItems_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("bounded") << 3 << QList<int>{3, 4, 5};
        // A maximum of 0 means no limit, not an empty list.
        QTest::newRow("unbounded") << 0 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("roomy") << 10 << QList<int>{1, 2, 3, 4, 5};
    }
    void keepsTheLastItems() {
        QFETCH(int, maximum);
        QFETCH(QList<int>, expected);
        FixedList<int> list(maximum);
        for (int i = 1; i <= 5; ++i) {
            list.add(i);
        }
        QCOMPARE(list.list(), expected);
        QCOMPARE(list[0], expected.first());
    }

    void constructorCutsTheGivenStorage() {
        auto storage = std::make_shared<std::deque<int>>(std::deque<int>{1, 2, 3, 4, 5});
        // The constructor drops items from the front of the caller's own deque, so 1 to 5 with a
        // maximum of 2 leaves 4 and 5 there.
        const FixedList<int> list(2, storage);
        QCOMPARE(*storage, (std::deque<int>{4, 5}));
        QCOMPARE(list.storage(), storage);
    }

    void copiesShareTheItems() {
        FixedList<int> original(3);
        original.add(1);
        FixedList<int> copy = original.copyWith();
        copy.add(2);
        QCOMPARE(original.list(), (QList<int>{1, 2}));
        QVERIFY(copy == original);
        // Both lists have a maximum of 3, so the difference comes from the items.
        QVERIFY(!(FixedList<int>(3) == original));
    }

    void listIsASnapshot() {
        FixedList<int> list(3);
        QVERIFY(list.list().isEmpty());
        list.add(1);
        const QList<int> taken = list.list();
        list.add(2);
        list.clear();
        QCOMPARE(taken, QList<int>{1});
        QVERIFY(list.isEmpty());
    }

    void indexOutsideThrows() {
        FixedList<int> list(3);
        list.add(1);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list[1]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list[-1]);
    }

    void truncate_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("equal length") << 3 << QList<int>{1, 2, 3};
        QTest::newRow("shorter") << 1 << QList<int>{3};
        QTest::newRow("zero") << 0 << QList<int>{1, 2, 3};
    }
    void truncate() {
        QFETCH(int, maximum);
        QFETCH(QList<int>, expected);
        QList<int> items{1, 2, 3};
        // The namespace is spelled out because the slot of the same name hides the function inside
        // this class.
        nelmo::truncate(items, maximum);
        QCOMPARE(items, expected);
    }
};

QTEST_GUILESS_MAIN(TestFixedList)
#include "tst_fixed_list.moc"
