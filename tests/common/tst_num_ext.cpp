/*
 * Checks how byte counts are shown with a unit and how numbers are written with at most one
 * decimal. Traffic is divided by 1024 until it fits a unit, then rounded, so the rows sit at the
 * edges between units and at rounding ties.
 */
#include "common/num_ext.h"

#include <QTest>

using namespace nelmo;

class TestNumExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void traffic_data() {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("zero") << 0.0 << "0"
                              << "B";
        QTest::newRow("below a kilobyte") << 1023.0 << "1023"
                                          << "B";
        QTest::newRow("one kilobyte") << 1024.0 << "1"
                                      << "KB";
        QTest::newRow("one and a half") << 1536.0 << "1.5"
                                        << "KB";
        // 1048575 / 1024 is just under 1024, so the unit stays KB; rounding comes afterwards and
        // gives 1024, not 1 MB.
        QTest::newRow("rounds up to 1024") << 1048575.0 << "1024"
                                           << "KB";
        QTest::newRow("tie rounds away from zero") << 1280.0 << "1.3"
                                                   << "KB";
        QTest::newRow("megabytes") << 5.0 * 1024 * 1024 << "5"
                                   << "MB";
        // TB is the largest unit, so larger amounts keep growing in number.
        QTest::newRow("stays in terabytes") << 2.0 * 1024 * 1024 * 1024 * 1024 * 1024 << "2048"
                                            << "TB";
        QTest::newRow("real rate") << 1.5 << "1.5"
                                   << "B";
    }
    void traffic() {
        QFETCH(double, bytes);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        const TrafficShow show = nelmo::traffic(bytes);
        QCOMPARE(show, (TrafficShow{value, unit}));
        QCOMPARE(show.show(), value + unit);
    }

    void fixed_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1.0 << "1";
        // A trailing zero is dropped after the decimal point, not from the whole part.
        QTest::newRow("zero before the point stays") << 10.0 << "10";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("one decimal") << 1.5 << "1.5";
        QTest::newRow("tie up") << 1.25 << "1.3";
        // 0.25 is exact in binary, a true tie; rounding to even would give 0.2.
        QTest::newRow("tie of an even tenth") << 0.25 << "0.3";
        QTest::newRow("negative tie away from zero") << -1.25 << "-1.3";
        // The double nearest to 1.15 lies slightly below it, so this is no tie and rounds down.
        QTest::newRow("below a tie in binary") << 1.15 << "1.1";
        QTest::newRow("rounds to whole") << 1023.96 << "1024";
    }
    void fixed() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(nelmo::fixed(value), text);
    }
};

QTEST_GUILESS_MAIN(TestNumExt)
#include "tst_num_ext.moc"
