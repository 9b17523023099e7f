// What the status cards derive from the state: chart series, plan usage and the country flag.

#include "ui/dashboard/dashboard_figures.h"

#include <QTest>

using namespace nelmo;

// Feeds plain values to the functions behind the dashboard's cards and compares what they return,
// with no window or core involved. Most checks are driven by tables, whose rows sit at the borders
// between cases: no samples, no figures, a total of one byte, codes of the wrong length.
class TestDashboardFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void speedSeriesStartAtTwoFixedPoints_data() {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("points");
        // Two fixed points come before the samples, so 30 samples give 32 points and none still
        // give 2.
        QTest::newRow("thirty") << 30 << 32;
        QTest::newRow("none") << 0 << 2;
    }
    void speedSeriesStartAtTwoFixedPoints() {
        QFETCH(int, samples);
        QFETCH(int, points);
        QList<Traffic> list;
        for (int i = 0; i < samples; ++i) {
            // Sample i carries i up and 2 * i down, so mixed-up directions show. The last, i = 29,
            // lands at x = 29 + 2 = 31 with heights 29 and 58.
            list.append(Traffic{.up = Number(i), .down = Number(2 * i)});
        }
        const SpeedSeries series = speedSeries(list);
        QCOMPARE(series.up.size(), points);
        QCOMPARE(series.down.size(), points);
        QCOMPARE(series.up.first(), QPointF(0, 0));
        QCOMPARE(series.up[1], QPointF(1, 0));
        if (samples > 0) {
            QCOMPARE(series.up.last(), QPointF(31, 29));
            QCOMPARE(series.down.last(), QPointF(31, 58));
        }
    }

    void planUsageFollowsTheFigures_data() {
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("upload");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("kind");
        QTest::newRow("no figures") << false << qint64(0) << qint64(0) << int(PlanUsageKind::refreshHint);
        // Figures that are all zero are treated like absent ones.
        QTest::newRow("nothing used") << true << qint64(0) << qint64(0) << int(PlanUsageKind::refreshHint);
        QTest::newRow("used, no total")
            << true << qint64(5242880) << qint64(0) << int(PlanUsageKind::usedAmount);
        // Any total above zero is enough for the bar, even with nothing used.
        QTest::newRow("total of one byte") << true << qint64(0) << qint64(1) << int(PlanUsageKind::bar);
    }
    void planUsageFollowsTheFigures() {
        QFETCH(bool, known);
        QFETCH(qint64, upload);
        QFETCH(qint64, total);
        QFETCH(int, kind);
        const std::optional<SubscriptionInfo> info =
            known ? std::optional(SubscriptionInfo{.upload = upload, .total = total}) : std::nullopt;
        QCOMPARE(int(planUsageKind(info)), kind);
    }

    void usedAmountAddsBothDirections() {
        // 3145728 + 2097152 = 5242880 bytes, which is 5 * 1024 * 1024.
        QCOMPARE(usedAmount(SubscriptionInfo{.upload = 3145728, .download = 2097152}), QStringLiteral("5MB"));
    }

    // Two letters in either case become a flag; other lengths come back unchanged, the empty
    // string included.
    void countryCodesBecomeFlags_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("us") << QStringLiteral("us") << QStringLiteral("🇺🇸");
        QTest::newRow("JP") << QStringLiteral("JP") << QStringLiteral("🇯🇵");
        QTest::newRow("three letters") << QStringLiteral("usa") << QStringLiteral("usa");
        QTest::newRow("one letter") << QStringLiteral("u") << QStringLiteral("u");
        QTest::newRow("none") << QString() << QString();
    }
    void countryCodesBecomeFlags() {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(countryFlagText(code), shown);
    }
};

QTEST_GUILESS_MAIN(TestDashboardFigures)
#include "tst_dashboard_figures.moc"
