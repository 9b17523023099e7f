/*
 * Compares the shipped translations with the exact texts expected on screen: ages, expiry dates,
 * prices, tray labels and keys built at run time. Each row first asks the global registry for its
 * catalogue and is skipped when there is none; otherwise it loads the language and reads the texts
 * through AppLocalizations or the tray menu. The loaded language is shared by the whole process,
 * so each test loads its own before it reads.
 */
#include "desktop/tray_menu.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_registry.h"

#include <QtTest>

using namespace nelmo;

namespace {

// The rows of a locale run once its catalogue is part of the program (or lies in NELMO_CATALOGUE_DIR).
bool loadCatalogue(const QString& locale) {
    // Asked before loading so that a language without a catalogue is skipped; otherwise its row
    // would be compared with texts that are not its own.
    if (!CatalogueRegistry::global().messagesExistFor(locale)) {
        return false;
    }
    // The name must be one that fromText can parse, because the result is dereferenced unchecked.
    AppLocalizations::load(*LocaleId::fromText(locale));
    return true;
}

// A macro and not a function, because QSKIP ends only the function it is written in; inside a
// helper the test would carry on. The argument must be a QString, as the message is joined with +.
// It expands to a bare if, so use it as a statement of its own.
#define LOAD_OR_SKIP(locale)                                                                                 \
    if (!loadCatalogue(locale)) {                                                                            \
        QSKIP(qPrintable("no " + (locale) + " catalogue yet"));                                              \
    }

} // namespace

class TestTranslatedTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Runs before the first table is filled. The folder goes into the global registry, the
        // same one that loadCatalogue asks, so catalogues can be tried without being built into
        // the program.
        if (const QString folder = qEnvironmentVariable("NELMO_CATALOGUE_DIR"); !folder.isEmpty()) {
            CatalogueRegistry::global().prependSearchPath(folder);
        }
    }

    void relativeAges_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 1 day") << "en"
                                  << "days" << qint64(1) << "1 day ago";
        QTest::newRow("en 2 days") << "en"
                                   << "days" << qint64(2) << "2 days ago";
        QTest::newRow("en 1 year") << "en"
                                   << "years" << qint64(1) << "1 year ago";
        QTest::newRow("zh_CN 1 day") << "zh_CN"
                                     << "days" << qint64(1) << "1 天前";
        QTest::newRow("zh_CN 2 days") << "zh_CN"
                                      << "days" << qint64(2) << "2 天前";
        QTest::newRow("zh_CN 1 year") << "zh_CN"
                                      << "years" << qint64(1) << "1 年前";
        QTest::newRow("zh_TW 1 day") << "zh_TW"
                                     << "days" << qint64(1) << "1 天前";
        QTest::newRow("zh_TW 2 days") << "zh_TW"
                                      << "days" << qint64(2) << "2 天前";
        QTest::newRow("zh_TW 1 year") << "zh_TW"
                                      << "years" << qint64(1) << "1 年前";
        QTest::newRow("ko 1 day") << "ko"
                                  << "days" << qint64(1) << "1일 전";
        QTest::newRow("ko 2 days") << "ko"
                                   << "days" << qint64(2) << "2일 전";
        QTest::newRow("ko 1 year") << "ko"
                                   << "years" << qint64(1) << "1년 전";
        QTest::newRow("ja 1 day") << "ja"
                                  << "days" << qint64(1) << "1日前";
        QTest::newRow("ja 2 days") << "ja"
                                   << "days" << qint64(2) << "2日前";
        QTest::newRow("ja 1 year") << "ja"
                                   << "years" << qint64(1) << "1年前";
        // Russian takes the singular form when the count ends in 1 but not in 11, so 21 and 101
        // read like 1.
        for (const qint64 count : {1, 21, 101}) {
            QTest::addRow("ru %lld one", count) << "ru"
                                                << "days" << count << QString::number(count) + " день назад";
        }
        // Counts ending in 2, 3 or 4 take the second form, unless they end in 12, 13 or 14.
        for (const qint64 count : {2, 22, 24}) {
            QTest::addRow("ru %lld few", count) << "ru"
                                                << "days" << count << QString::number(count) + " дня назад";
        }
        // The remaining counts. 111 ends in 1, but its last two digits are 11, so it belongs here
        // and not with 101.
        for (const qint64 count : {0, 5, 11, 111}) {
            QTest::addRow("ru %lld many", count) << "ru"
                                                 << "days" << count << QString::number(count) + " дней назад";
        }
        // 12 ends in 2 and would be "few" by its last digit alone; the last two digits put it with
        // "many".
        QTest::newRow("ru 12 years") << "ru"
                                     << "years" << qint64(12) << "12 лет назад";
    }
    void relativeAges() {
        QFETCH(QString, locale);
        QFETCH(QString, unit);
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        LOAD_OR_SKIP(locale);
        const AppLocalizations& texts = AppLocalizations::current();
        // Any unit other than "days" is read as years, so a new unit in the table needs its own
        // branch here.
        QCOMPARE(unit == "days" ? texts.daysAgo(count) : texts.yearsAgo(count), expected);
    }

    // The date is handed over as finished text and must come out unchanged. Only its place
    // differs: after the words in English and Russian, before them in the other languages.
    void expiryPutsTheDateWhereTheLanguageDoes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en"
                            << "Expires 2025-01-05 14:03";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "2025-01-05 14:03 到期";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "2025-01-05 14:03 到期";
        QTest::newRow("ru") << "ru"
                            << "Истекает 2025-01-05 14:03";
        QTest::newRow("ko") << "ko"
                            << "2025-01-05 14:03 까지";
        QTest::newRow("ja") << "ja"
                            << "2025-01-05 14:03 まで";
    }
    void expiryPutsTheDateWhereTheLanguageDoes() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        LOAD_OR_SKIP(locale);
        QCOMPARE(AppLocalizations::current().expireOn("2025-01-05 14:03"), expected);
    }

    void dailyAveragePrice_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en"
                            << "Just $0.33/day on average";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "平均每天只要$0.33";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "平均每天只要$0.33";
        QTest::newRow("ru") << "ru"
                            << "В среднем $0.33 в день";
        QTest::newRow("ko") << "ko"
                            << "하루 평균 $0.33";
        QTest::newRow("ja") << "ja"
                            << "1日あたり平均 $0.33";
    }
    // The plan card fills the price into the template itself.
    void dailyAveragePrice() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        LOAD_OR_SKIP(locale);
        // Each translation must keep {price} exactly as spelled: replace leaves the text as it is
        // when it finds no match, and the comparison then fails with the placeholder still in it.
        QCOMPARE(AppLocalizations::current().plansPaidCardDailyAvgTemplate().replace("{price}", "$0.33"),
                 expected);
    }

    // The labels stand in menu order with the separators left out, eight to a language. The second
    // one is the stop label, matching the running state that the test passes in.
    void trayLabels_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("en") << "en" << QStringList{"Show window", "Stop",       "Rule",        "Global",
                                                   "TUN",         "System VPN", "Auto launch", "Quit NELMO"};
        QTest::newRow("zh_CN") << "zh_CN" << QStringList{"显示主窗口", "停止",     "规则",   "全局",
                                                         "虚拟网卡",   "系统 VPN", "自启动", "退出 NELMO"};
        QTest::newRow("zh_TW") << "zh_TW" << QStringList{"顯示主視窗", "停止",     "規則",   "全域",
                                                         "虛擬網卡",   "系統 VPN", "自啟動", "結束 NELMO"};
        QTest::newRow("ru") << "ru"
                            << QStringList{"Открыть окно", "Стоп",          "Правило",    "Глобальный",
                                           "TUN",          "Системный VPN", "Автозапуск", "Выйти из NELMO"};
        // The empty fifth entry is the TUN label, whose Korean wording is left open.
        QTest::newRow("ko") << "ko" << QStringList{"메인 창 표시", "중지",      "규칙",      "글로벌", "",
                                                   "시스템 VPN",   "자동 실행", "NELMO 종료"};
        QTest::newRow("ja") << "ja"
                            << QStringList{"メイン画面を表示", "停止",     "ルール",      "グローバル", "TUN",
                                           "システムVPN",      "自動起動", "NELMO を終了"};
    }
    // Through the tray's own locale path: the menu loads the language of its state's setting. An empty
    // label is one the language leaves to its translator.
    void trayLabels() {
        QFETCH(QString, locale);
        QFETCH(QStringList, labels);
        LOAD_OR_SKIP(locale);
        QStringList shown;
        // The menu gets its language only through the state, so the locale set here is what
        // selects the labels.
        for (const TrayItem& item : trayMenu(TrayState{.isStart = true, .locale = locale})) {
            if (item.kind != TrayItem::Kind::separator) {
                shown.append(item.label);
            }
        }
        // Comparing the sizes first guards the loop: QCOMPARE leaves the function on a mismatch,
        // so shown[index] cannot run past the end.
        QCOMPARE(shown.size(), labels.size());
        for (qsizetype index = 0; index < labels.size(); ++index) {
            // For an empty expected label, any text that is not empty passes; the others must
            // match exactly.
            QVERIFY2(labels[index].isEmpty() ? !shown[index].isEmpty() : shown[index] == labels[index],
                     qPrintable(shown[index] + " instead of " + labels[index]));
        }
    }

    void computedKeysNeverShowTheKey_data() {
        QTest::addColumn<QString>("locale");
        // The rows come from the registry's own list of names, so a catalogue added there is
        // tested without a change here.
        for (const QString& name : CatalogueRegistry::catalogueNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    // Keys made at run time: hotkey actions, outbound modes, page names and locale names.
    void computedKeysNeverShowTheKey() {
        QFETCH(QString, locale);
        LOAD_OR_SKIP(locale);
        // These keys are put together at run time, so the compiler cannot notice one that is
        // missing. A new action, mode, page or locale has to be added to this list by hand.
        const QStringList keys{"action_mode", "action_proxy", "action_start", "action_tun", "action_view",
                               "rule",        "global",       "direct",       "dashboard",  "proxies",
                               "profiles",    "connections",  "requests",     "logs",       "resources",
                               "tools",       "plans",        "account",      "en",         "ja",
                               "ko",          "ru",           "zh_CN",        "zh_TW"};
        for (const QString& key : keys) {
            // Getting the key back is taken as a missing translation. The comparison is
            // case-sensitive, so "Rule" passes for "rule", but a translation spelled exactly like
            // its key would fail.
            QVERIFY2(AppLocalizations::computed(key) != key, qPrintable(key));
        }
    }
};

// The menu is checked as a list of plain items, without showing a window, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestTranslatedTexts)
#include "tst_translated_texts.moc"
