// Values made once and shared, within a bound.

#include "common/shared_memo.h"

#include <QTest>

using namespace nelmo;

class TestSharedMemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aValueIsMadeOncePerKey() {
        SharedMemo<QString, int> memo(4);
        int makings = 0;
        const auto make = [&] { return ++makings; };
        QCOMPARE(memo.valueOf(QStringLiteral("a"), make), 1);
        QCOMPARE(memo.valueOf(QStringLiteral("b"), make), 2);
        QCOMPARE(memo.valueOf(QStringLiteral("a"), make), 1);
        QCOMPARE(makings, 2);
    }

    // Full, it starts afresh: the newest value stays, the older ones are made again when asked.
    void aFullMemoStartsAfresh() {
        SharedMemo<int, int> memo(2);
        int makings = 0;
        const auto make = [&] { return ++makings; };
        memo.valueOf(1, make);
        memo.valueOf(2, make);
        QCOMPARE(memo.valueOf(3, make), 3);
        QCOMPARE(memo.valueOf(3, make), 3);
        QCOMPARE(memo.valueOf(1, make), 4);
    }
};

QTEST_GUILESS_MAIN(TestSharedMemo)
#include "tst_shared_memo.moc"
