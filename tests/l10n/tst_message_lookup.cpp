/*
 * Checks the way from a locale name to a message: the registry finds catalogues in its folders,
 * the lookup registers one on load and then answers keys for the current locale, and the plural
 * rules choose the form for a count. A request that finds nothing returns the default text given
 * with it. The current locale and the registered catalogues are state of the lookup, which is why
 * both objects are made anew for each test.
 */
#include "l10n/catalogue_registry.h"
#include "l10n/message_lookup.h"
#include "l10n/plural_rules.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace nelmo;

namespace {

// The macro has to expand to a string literal, as the folder name is joined to it by literal
// concatenation.
const QString fixtures = QStringLiteral(NELMO_TEST_DATA_DIR "/l10n");

} // namespace

class TestMessageLookup : public QObject {
    Q_OBJECT

    std::unique_ptr<CatalogueRegistry> m_registry;
    std::unique_ptr<MessageLookup> m_lookup;

private Q_SLOTS:
    // Fixture catalogues for the translated locales, the program's English catalogue.
    void init() {
        // Qt Test calls init before each test function and before each data row, so no row sees a
        // catalogue that another one registered. The registry comes first because the lookup is
        // built on it.
        m_registry =
            std::make_unique<CatalogueRegistry>(QStringList{fixtures, CatalogueRegistry::resourceFolder()});
        m_lookup = std::make_unique<MessageLookup>(*m_registry);
    }

    void beforeAnyLoadEveryRequestGivesItsDefault() {
        // The first argument is the default text, the second the key.
        QCOMPARE(m_lookup->message("Show", "show"), QString("Show"));
        QCOMPARE(m_lookup->currentLocale(), QString("en_US"));
        // Even a current locale with a catalogue finds nothing until a load registered one.
        m_lookup->setCurrentLocale("en");
        QVERIFY(!m_lookup->lookup("show"));
    }

    void spellingsOfALocaleFindItsCatalogue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("show");
        QTest::newRow("zh_TW") << "zh_TW"
                               << "顯示視窗";
        QTest::newRow("zh-TW") << "zh-TW"
                               << "顯示視窗";
        QTest::newRow("zh_tw") << "zh_tw"
                               << "顯示視窗";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "显示窗口";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "Показать окно";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ウィンドウを表示";
        QTest::newRow("en") << "en"
                            << "Show window";
        // "Show" is the default passed by the test, while the English catalogue says "Show
        // window". These last three rows therefore prove that no catalogue was used, not even the
        // English one.
        QTest::newRow("zh") << "zh"
                            << "Show";
        QTest::newRow("zh_HK") << "zh_HK"
                               << "Show";
        QTest::newRow("de_DE") << "de_DE"
                               << "Show";
    }
    void spellingsOfALocaleFindItsCatalogue() {
        QFETCH(QString, name);
        QFETCH(QString, show);
        m_lookup->load(name);
        QCOMPARE(m_lookup->message("Show", "show"), show);
    }

    void shortFormIsRegisteredUnderTheCatalogueName() {
        m_lookup->load("ja_JP");
        // The current locale keeps the name that was asked for, while the catalogue is stored
        // under its own name. Later requests must bridge the two, from ja_JP to ja.
        QCOMPARE(m_lookup->currentLocale(), QString("ja_JP"));
        QCOMPARE(m_lookup->registeredNames(), QStringList{"ja"});
    }

    void unknownNamesRegisterNothing() {
        QVERIFY(!m_lookup->initializeMessages("de_DE"));
        QVERIFY(!m_lookup->initializeMessages("zh_HK"));
        QVERIFY(m_lookup->registeredNames().isEmpty());
        // en_GB has no catalogue of its own but shortens to en, so it succeeds and registers en,
        // not en_GB.
        QVERIFY(m_lookup->initializeMessages("en_GB"));
        QCOMPARE(m_lookup->registeredNames(), QStringList{"en"});
    }

    void switchingBackAndForthFollowsTheCurrentLocale() {
        // Only the first element names std::pair, which is enough to deduce the type of the list.
        // The German step comes right after Japanese to show that an unknown locale gives the
        // default and not the text of the language before it.
        for (const auto& [name, show] : {std::pair{"en", "Show window"},
                                         {"ja", "ウィンドウを表示"},
                                         {"de_DE", "Show"},
                                         {"en", "Show window"}}) {
            m_lookup->load(name);
            QCOMPARE(m_lookup->message("Show", "show"), QString(show));
        }
    }

    void keyMissingFromTheCatalogueGivesTheDefault() {
        m_lookup->load("zh_CN");
        QCOMPARE(m_lookup->message("Quit", "exit"), QString("Quit"));
        // An empty key counts as not found as well, so the default comes back.
        QCOMPARE(m_lookup->message("action_other", ""), QString("action_other"));
    }

    void messageTakesItsArgument() {
        m_lookup->load("en");
        // The argument is put in as it is. The word for the object must already be in the right
        // language, as the Japanese call below shows.
        QCOMPARE(m_lookup->message("", "deleteTip", QString("profile")),
                 QString("Are you sure you want to delete the current profile?"));
        QCOMPARE(m_lookup->message("", "forgotPasswordResendIn", qint64(42)), QString("Resend in 42s"));
        m_lookup->load("ja");
        QCOMPARE(m_lookup->message("", "deleteTip", QString("プロファイル")),
                 QString("現在のプロファイルを削除しますか？"));
    }

    // The Russian rows cover the cases that the last digit alone would get wrong: 21 ends in 1 and
    // takes the "one" form, but 11 also ends in 1 and takes "many". 22 takes "few" and 0 takes
    // "many".
    void pluralFormsFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("en one") << "en"
                                << "minutesAgo" << qint64(1) << "1 minute ago";
        QTest::newRow("en zero") << "en"
                                 << "minutesAgo" << qint64(0) << "0 minutes ago";
        QTest::newRow("en other") << "en"
                                  << "hoursAgo" << qint64(5) << "5 hours ago";
        // Korean has a single form, so the count 1 is filled into the same text as 2.
        QTest::newRow("ko one") << "ko"
                                << "daysAgo" << qint64(1) << "1일 전";
        QTest::newRow("ko other") << "ko"
                                  << "daysAgo" << qint64(2) << "2일 전";
        QTest::newRow("ru 1 one") << "ru"
                                  << "minutesAgo" << qint64(1) << "1 минуту назад";
        QTest::newRow("ru 21 one") << "ru"
                                   << "minutesAgo" << qint64(21) << "21 минуту назад";
        QTest::newRow("ru 11 many") << "ru"
                                    << "minutesAgo" << qint64(11) << "11 минут назад";
        QTest::newRow("ru 22 few") << "ru"
                                   << "minutesAgo" << qint64(22) << "22 минуты назад";
        QTest::newRow("ru 0 many") << "ru"
                                   << "minutesAgo" << qint64(0) << "0 минут назад";
        QTest::newRow("zh_TW joins 1") << "zh_TW"
                                       << "yearsAgo" << qint64(1) << "1 年前";
        QTest::newRow("ja joins 1") << "ja"
                                    << "minutesAgo" << qint64(1) << "1 分前";
    }
    void pluralFormsFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        m_lookup->load(locale);
        QCOMPARE(m_lookup->lookup(key, count).value_or("(none)"), text);
    }

    void pluralCategoriesOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("en") << "en" << QStringList{"one", "other"};
        QTest::newRow("ru") << "ru" << QStringList{"few", "many", "one", "other"};
        QTest::newRow("ko") << "ko" << QStringList{"other"};
        QTest::newRow("zh_TW") << "zh_TW" << QStringList{"other"};
    }
    // What a translated catalogue's plural entries must cover.
    void pluralCategoriesOfALocale() {
        QFETCH(QString, locale);
        QFETCH(QStringList, categories);
        QStringList found = pluralCategories(locale);
        // Sorted so that the order in which the rules list their categories does not matter; the
        // expected lists above must therefore be alphabetical.
        found.sort();
        QCOMPARE(found, categories);
    }

    void unreadableCatalogueCountsAsNone() {
        QTemporaryDir folder;
        QFile broken(folder.filePath("ko.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // This is well-formed JSON, but the entry names its argument and has no text for any
        // plural form. One such entry makes the whole catalogue count as absent.
        broken.write("{\"daysAgo\": {\"arg\": \"count\"}}");
        // Closing writes the buffered bytes to disk; the registry might otherwise read an empty
        // file.
        broken.close();
        // The temporary folder is the only place searched, so the Korean fixture cannot stand in
        // for the broken file.
        CatalogueRegistry registry({folder.path()});
        QVERIFY(!registry.messagesExistFor("ko"));
        MessageLookup lookup(registry);
        lookup.load("ko");
        QVERIFY(!lookup.lookup("daysAgo", qint64(1)));
    }
};

QTEST_GUILESS_MAIN(TestMessageLookup)
#include "tst_message_lookup.moc"
