/*
 * Checks how a label gets its next number: a group of digits in brackets at the very end is raised
 * by one, and a label without such a group gets (1) appended.
 */
#include "common/overwrite_label.h"

#include <QTest>

using namespace nelmo;

class TestOverwriteLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no number") << QStringLiteral("Work") << QStringLiteral("Work(1)");
        QTest::newRow("one") << QStringLiteral("Work(1)") << QStringLiteral("Work(2)");
        QTest::newRow("carry") << QStringLiteral("Work(9)") << QStringLiteral("Work(10)");
        QTest::newRow("year") << QStringLiteral("Report(2024)") << QStringLiteral("Report(2025)");
        // The number is read by value, so leading zeros are lost and 07 becomes 8.
        QTest::newRow("leading zero") << QStringLiteral("Work(07)") << QStringLiteral("Work(8)");
        QTest::newRow("zeros only") << QStringLiteral("Work(000)") << QStringLiteral("Work(1)");
        QTest::newRow("empty") << QString() << QStringLiteral("(1)");
        QTest::newRow("number only") << QStringLiteral("(1)") << QStringLiteral("(2)");
        // The space after the bracket means the label does not end in a group, so a new one is
        // added.
        QTest::newRow("not at the end") << QStringLiteral("A(1) ") << QStringLiteral("A(1) (1)");
        QTest::newRow("not digits") << QStringLiteral("A(x)") << QStringLiteral("A(x)(1)");
        // 23 nines exceed any 64-bit integer, so the sum has to carry through all the digits and
        // gain one.
        QTest::newRow("beyond 64 bits")
            << QStringLiteral("A(99999999999999999999999)") << QStringLiteral("A(100000000000000000000000)");
        QTest::newRow("only the last group") << QStringLiteral("A(3)(4)") << QStringLiteral("A(3)(5)");
    }
    void nextLabel() {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(utils::getOverwriteLabel(label), expected);
    }
};

QTEST_GUILESS_MAIN(TestOverwriteLabel)
#include "tst_overwrite_label.moc"
