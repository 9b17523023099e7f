#include "common/date_time.h"
#include "l10n/date_time_ext.h"
#include "ui/kit/kit_format.h"

#include <QTest>
#include <limits>

using namespace nelmo;

class TestSubscriptionSummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void summaryLine_data() {
        QTest::addColumn<qint64>("upload");
        QTest::addColumn<qint64>("download");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("expire");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<double>("share");
        const qint64 gb = qint64(1) << 30;
        QTest::newRow("used part") << gb / 2 << gb << 100 * gb << qint64(1751241600) << "1.5GB / 100GB"
                                   << 0.015;
        QTest::newRow("no expiry") << qint64(0) << qint64(0) << gb << qint64(0) << "0B / 1GB" << 0.0;
        QTest::newRow("above the total: full bar, both amounts")
            << 2 * gb << gb << 2 * gb << qint64(0) << "3GB / 2GB" << 1.0;
    }
    void summaryLine() {
        QFETCH(qint64, upload);
        QFETCH(qint64, download);
        QFETCH(qint64, total);
        QFETCH(qint64, expire);
        QFETCH(QString, amounts);
        QFETCH(double, share);
        const SubscriptionInfo info{.upload = upload, .download = download, .total = total, .expire = expire};
        const QString expiry = expire == 0 ? QStringLiteral("Long term effective")
                                           : show(DateTime::fromMillisecondsSinceEpoch(expire * 1000));
        QCOMPARE(subscriptionSummary(info, QStringLiteral("Long term effective")), amounts + " · " + expiry);
        QCOMPARE(subscriptionUsedShare(info), share);
    }

    // A panel's way of saying "never": no date, nothing overflows on the way to one.
    void expiryPastAnyDateIsLongTerm_data() {
        QTest::addColumn<qint64>("expire");
        QTest::newRow("past the year 9999") << qint64(253402300800);
        QTest::newRow("milliseconds overflow") << std::numeric_limits<qint64>::max() / 1000 + 1;
        QTest::newRow("largest number") << std::numeric_limits<qint64>::max();
    }
    void expiryPastAnyDateIsLongTerm() {
        QFETCH(qint64, expire);
        QCOMPARE(
            subscriptionSummary({.total = 1024, .expire = expire}, QStringLiteral("Long term effective")),
            QStringLiteral("0B / 1KB · Long term effective"));
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionSummary)
#include "tst_subscription_summary.moc"
