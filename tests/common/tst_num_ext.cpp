#include "common/num_ext.h"
#include "l10n/app_localizations.h"
#include "l10n/date_time_ext.h"

#include <QTest>

using namespace nelmo;

class TestNumExt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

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
        QTest::newRow("rounds up to 1024") << 1048575.0 << "1024"
                                           << "KB";
        QTest::newRow("tie rounds away from zero") << 1280.0 << "1.3"
                                                   << "KB";
        QTest::newRow("megabytes") << 5.0 * 1024 * 1024 << "5"
                                   << "MB";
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
        QTest::newRow("zero before the point stays") << 10.0 << "10";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("one decimal") << 1.5 << "1.5";
        QTest::newRow("tie up") << 1.25 << "1.3";
        QTest::newRow("tie of an even tenth") << 0.25 << "0.3";
        QTest::newRow("negative tie away from zero") << -1.25 << "-1.3";
        QTest::newRow("below a tie in binary") << 1.15 << "1.1";
        QTest::newRow("rounds to whole") << 1023.96 << "1024";
    }
    void fixed() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(nelmo::fixed(value), text);
    }

    void dateTexts() {
        const DateTime moment = DateTime::parse(u"2024-05-01T08:30:00.123");
        QCOMPARE(showFull(moment), QStringLiteral("2024-05-01 08:30:00"));
        QCOMPARE(show(moment), QStringLiteral("2024-05-01"));
        QVERIFY(isBeforeNow(moment, moment.addMicroseconds(1)));
        QVERIFY(!isBeforeNow(moment, moment));
    }

    void lastUpdateTimeDesc_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        const qint64 day = 86400;
        QTest::newRow("59 s") << qint64(59) << "Just now";
        QTest::newRow("61 s") << qint64(61) << "1 minute ago";
        QTest::newRow("59 min") << qint64(59 * 60) << "59 minutes ago";
        QTest::newRow("1 h") << qint64(3600) << "1 hour ago";
        QTest::newRow("2 h") << qint64(7200) << "2 hours ago";
        QTest::newRow("1 d") << day << "1 day ago";
        QTest::newRow("29 d") << 29 * day << "29 days ago";
        QTest::newRow("30 d") << 30 * day << "1 month ago";
        QTest::newRow("364 d") << 364 * day << "12 months ago";
        QTest::newRow("365 d") << 365 * day << "1 year ago";
        QTest::newRow("3 years") << 3 * 365 * day << "3 years ago";
        QTest::newRow("future") << qint64(-3600) << "Just now";
    }
    void lastUpdateTimeDesc() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const DateTime now = DateTime::parse(u"2024-05-01T08:30:00");
        QCOMPARE(nelmo::lastUpdateTimeDesc(now.addMicroseconds(-secondsAgo * 1'000'000), now), text);
    }
};

QTEST_GUILESS_MAIN(TestNumExt)
#include "tst_num_ext.moc"
