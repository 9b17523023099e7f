/*
 * Checks the date texts, the relative age texts and the flag shown for a locale. English is loaded
 * once before the first test and stays the shared current language that the age texts are compared
 * in, so no test here may switch it. Qt Test fills a table from each function ending in _data,
 * then runs the function of the same name once per row. Ages are measured against a fixed moment,
 * so the results do not depend on the clock.
 */
#include "l10n/app_localizations.h"
#include "l10n/date_time_ext.h"
#include "l10n/locale_flag.h"

#include <QTest>

using namespace nelmo;

class TestDateAndFlagTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void dateTexts() {
        // The fraction .123 shows that neither text prints anything below the second.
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
        // The cast is needed: Qt Test compares the type of each cell with its column, and a plain
        // int does not match qint64.
        QTest::newRow("59 s") << qint64(59) << "Just now";
        QTest::newRow("61 s") << qint64(61) << "1 minute ago";
        QTest::newRow("59 min") << qint64(59 * 60) << "59 minutes ago";
        QTest::newRow("1 h") << qint64(3600) << "1 hour ago";
        QTest::newRow("2 h") << qint64(7200) << "2 hours ago";
        QTest::newRow("1 d") << day << "1 day ago";
        QTest::newRow("29 d") << 29 * day << "29 days ago";
        QTest::newRow("30 d") << 30 * day << "1 month ago";
        // 364 / 30 gives 12 whole months; one day more, in the next row, switches to years.
        QTest::newRow("364 d") << 364 * day << "12 months ago";
        QTest::newRow("365 d") << 365 * day << "1 year ago";
        QTest::newRow("3 years") << 3 * 365 * day << "3 years ago";
        QTest::newRow("future") << qint64(-3600) << "Just now";
    }
    void lastUpdateTimeDesc() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const DateTime now = DateTime::parse(u"2024-05-01T08:30:00");
        // Qualified because the slot of the same name hides the free function. In the future row
        // the minus turns -3600 into one hour after now.
        QCOMPARE(nelmo::lastUpdateTimeDesc(now.addMicroseconds(-secondsAgo * 1'000'000), now), text);
    }

    void flags_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("flag");
        QTest::newRow("none") << QString() << "🌐";
        QTest::newRow("en") << "en"
                            << "🇺🇸";
        QTest::newRow("ja") << "ja_JP"
                            << "🇯🇵";
        QTest::newRow("ko") << "ko"
                            << "🇰🇷";
        QTest::newRow("ru") << "ru"
                            << "🇷🇺";
        QTest::newRow("zh TW") << "zh_Hant_TW"
                               << "🇹🇼";
        QTest::newRow("zh HK") << "zh_HK"
                               << "🇨🇳";
        QTest::newRow("zh") << "zh"
                            << "🇨🇳";
        QTest::newRow("other") << "xx"
                               << "🌐";
    }
    void flags() {
        QFETCH(QString, locale);
        QFETCH(QString, flag);
        // A null QString stands for having no locale at all and skips the parser; "xx" does go
        // through it and still ends at the globe.
        const auto id = locale.isNull() ? std::nullopt : LocaleId::fromText(locale);
        QCOMPARE(localeFlagEmoji(id), flag);
    }

    // Locales are read from their text by LocaleId::fromText, which the pickers and the flags share.
    void localeForString() {
        QCOMPARE(
            LocaleId::fromText(QStringLiteral("zh_Hant_TW")),
            std::optional(LocaleId::of(QStringLiteral("zh"), QStringLiteral("Hant"), QStringLiteral("TW"))));
        QCOMPARE(LocaleId::fromText(QStringLiteral("a_b_c_d")), std::nullopt);
        QCOMPARE(LocaleId::fromText(std::nullopt), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDateAndFlagTexts)
#include "tst_date_and_flag_texts.moc"
