/*
 * Follows a text from its key to the wording shown, for C++ callers through AppLocalizations and
 * for QML through QmlTranslator. A loaded locale is state of the whole process: load replaces it,
 * current returns it, and LocaleChanges announces it when it differs from the one before. A
 * wording comes from the locale's catalogue or, where that has no such key, from an English text
 * of the accessor's own, which can differ from the English catalogue. Tests therefore load the
 * locale they need before reading, and the first one depends on nothing having been loaded.
 */
#include "l10n/app_localizations.h"
#include "l10n/catalogue_registry.h"
#include "l10n/locale_changes.h"
#include "l10n/qml_translator.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace nelmo;

namespace {

// The name must be one that LocaleId can parse, since the result is dereferenced unchecked. The
// reference returned is the current object itself, as loadNamesTheLocale confirms by comparing
// addresses.
const AppLocalizations& load(const QString& name) {
    return AppLocalizations::load(*LocaleId::fromText(name));
}

// Every accessor, called with a label "X" or the number 2.
QList<std::pair<QString, std::function<QString(const AppLocalizations&)>>> everyAccessor() {
    QList<std::pair<QString, std::function<QString(const AppLocalizations&)>>> accessors;
// One macro for each kind of accessor. Each makes a lambda that supplies the argument its kind
// needs, so that accessors with different signatures fit one std::function type.
#define NELMO_CALL_TEXT(name) [](const AppLocalizations& l) { return l.name(); }
#define NELMO_CALL_TEXT_ARG(name) [](const AppLocalizations& l) { return l.name(QStringLiteral("X")); }
#define NELMO_CALL_INT_ARG(name) [](const AppLocalizations& l) { return l.name(2); }
// A plural accessor takes a number just as an INT_ARG one does; the separate name is needed
// because the macro below builds it from the kind.
#define NELMO_CALL_PLURAL(name) NELMO_CALL_INT_ARG(name)
// Pastes the kind onto NELMO_CALL_ to choose the lambda: an entry (TEXT, show, "show") becomes
// NELMO_CALL_TEXT(show), which calls l.show().
#define NELMO_COLLECT(kind, name, key) accessors.append({QStringLiteral(key), NELMO_CALL_##kind(name)});
    // NELMO_ACCESSORS applies the macro to its whole list, so a new accessor is tested without a
    // change here.
    NELMO_ACCESSORS(NELMO_COLLECT)
    return accessors;
}

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the process has loaded no locale yet.
    void beforeTheFirstLoad() {
        // Asking for the current object is an error at this point, yet the translator and the
        // locale name below must already answer.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, AppLocalizations::current());
        QmlTranslator translator;
        QCOMPARE(translator.translate(nullptr, "minutesAgo", nullptr, 1), QString("1 minute ago"));
        QCOMPARE(translator.translate(nullptr, "minutesAgo", nullptr, 5), QString("5 minutes ago"));
        // "Show" is the accessor's own text. With the English catalogue loaded the same key gives
        // "Show window".
        QCOMPARE(translator.translate(nullptr, "show"), QString("Show"));
        QCOMPARE(AppLocalizations::currentLocaleName(), QString("en_US"));
    }

    // QTest calls initTestCase before the first test wherever it's declared. It may add a search
    // path but must not load a locale, or beforeTheFirstLoad would find one.
    void initTestCase() { CatalogueRegistry::global().prependSearchPath(NELMO_TEST_DATA_DIR "/l10n"); }

    void loadNamesTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("language alone") << "en"
                                        << "en";
        QTest::newRow("with country") << "ja_JP"
                                      << "ja_JP";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "zh_CN";
        // A locale without a catalogue is still loaded under its own name; only its texts fall
        // back to English.
        QTest::newRow("no catalogue") << "de_DE"
                                      << "de_DE";
    }
    void loadNamesTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        // The spy is made before the load so that it sees the signal. Exactly one is expected, so
        // neighbouring rows must name different locales: loading the one already shown sends
        // nothing.
        QSignalSpy changes(&LocaleChanges::instance(), &LocaleChanges::changed);
        const AppLocalizations& loaded = load(locale);
        QCOMPARE(&loaded, &AppLocalizations::current());
        QCOMPARE(AppLocalizations::currentLocaleName(), name);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toString(), name);
    }

    // The tray loads the language on every change of its own state: a load of the locale shown is no
    // change, and the window is not told to word its texts again.
    void aLoadOfTheLocaleShownTellsNobody() {
        // Makes Japanese current before the spy exists, whatever locale the previous test left
        // behind.
        load(QStringLiteral("ja"));
        QSignalSpy changes(&LocaleChanges::instance(), &LocaleChanges::changed);
        load(QStringLiteral("ja"));
        QCOMPARE(changes.size(), 0);
        // A real change after the silent one shows that the spy was connected all along, so the
        // zero above means something.
        load(QStringLiteral("en"));
        QCOMPARE(changes.size(), 1);
    }

    void catalogueTextsWinOverTheAccessorsOwn_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("passwordMismatch");
        QTest::addColumn<QString>("periodOnetime");
        QTest::addColumn<QString>("resendIn30");
        QTest::newRow("English") << "en"
                                 << "Show window"
                                 << "Quit NELMO"
                                 << "The two passwords do not match"
                                 << "One-time"
                                 << "Resend in 30s";
        // These wordings differ from the English catalogue's, as in "30 s" against "30s", so each
        // row tells which source a text came from.
        QTest::newRow("no catalogue") << "de_DE"
                                      << "Show"
                                      << "Exit"
                                      << "Passwords do not match"
                                      << "One-time Payment"
                                      << "Resend in 30 s";
        // The fallback works key by key: the one text this catalogue has is used, and the other
        // four come from the accessors.
        QTest::newRow("catalogue lacking keys") << "zh_TW"
                                                << "顯示視窗"
                                                << "Exit"
                                                << "Passwords do not match"
                                                << "One-time Payment"
                                                << "Resend in 30 s";
    }
    void catalogueTextsWinOverTheAccessorsOwn() {
        QFETCH(QString, locale);
        const AppLocalizations& l = load(locale);
        // QTEST compares with the column of that name in the current row, so the strings here must
        // match those given to addColumn.
        QTEST(l.show(), "show");
        QTEST(l.exit(), "exit");
        QTEST(l.passwordMismatch(), "passwordMismatch");
        QTEST(l.periodOnetime(), "periodOnetime");
        QTEST(l.forgotPasswordResendIn(30), "resendIn30");
    }

    void relativeTimes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("texts");
        // English words its times from the catalogue and de_DE from the accessors' own texts; both
        // have to pick the same plural forms. The locale is part of the row name to keep the names
        // distinct.
        for (const char* locale : {"en", "de_DE"}) {
            QTest::addRow("%s 1", locale)
                << locale << qint64(1)
                << QStringList{"1 minute ago", "1 hour ago", "1 day ago", "1 month ago", "1 year ago"};
            QTest::addRow("%s 0", locale)
                << locale << qint64(0)
                << QStringList{"0 minutes ago", "0 hours ago", "0 days ago", "0 months ago", "0 years ago"};
            QTest::addRow("%s 5", locale)
                << locale << qint64(5)
                << QStringList{"5 minutes ago", "5 hours ago", "5 days ago", "5 months ago", "5 years ago"};
        }
        // A locale without a catalogue whose own rules put 21 with 1 still words English by English rules.
        QTest::newRow("uk 21") << "uk_UA" << qint64(21)
                               << QStringList{"21 minutes ago", "21 hours ago", "21 days ago",
                                              "21 months ago", "21 years ago"};
    }
    void relativeTimes() {
        QFETCH(QString, locale);
        QFETCH(qint64, count);
        const AppLocalizations& l = load(locale);
        // The five units are compared as one list, so a failure in any of them is reported against
        // the whole row.
        const QStringList texts{l.minutesAgo(count), l.hoursAgo(count), l.daysAgo(count), l.monthsAgo(count),
                                l.yearsAgo(count)};
        QTEST(texts, "texts");
        QCOMPARE(l.justNow(), QString("Just now"));
    }

    void messagesWithAnArgument_data() {
        QTest::addColumn<QString>("locale");
        QTest::addRow("English") << "en";
        QTest::addRow("no catalogue") << "de_DE";
    }
    void messagesWithAnArgument() {
        QFETCH(QString, locale);
        const AppLocalizations& l = load(locale);
        QCOMPARE(l.nextTrafficResetInDays(3), QString("Refresh in 3 day(s)"));
        // This message has one fixed wording, "day(s)", and no plural forms, so 1 and 3 differ
        // only in the number.
        QCOMPARE(l.nextTrafficResetInDays(1), QString("Refresh in 1 day(s)"));
        // An empty argument leaves the rest of the text as it is, leading blank included; nothing
        // is trimmed.
        QCOMPARE(l.urlTip(""), QString(" must be a url"));
        // The label is a translated text itself and goes in unchanged, capital letter and all.
        QCOMPARE(l.nullTip(l.logs()), QString("No Logs yet"));
        QCOMPARE(l.details(l.connection()), QString("Connection details"));
        QCOMPARE(l.deleteMultipTip(l.rule()), QString("Are you sure you want to delete the selected Rule?"));
        QCOMPARE(l.usedTrafficAmount("1.5 GB"), QString("Used 1.5 GB"));
        QCOMPARE(l.expireOn("2026-05-01 08:30"), QString("Expires 2026-05-01 08:30"));
        QCOMPARE(l.checkoutTrafficPeriodNote(12),
                 QString("This purchase covers 12 months; the allowance above renews each month."));
    }

    void computedKeys_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("hotkey action") << "en"
                                       << "action_start"
                                       << "Start/Stop";
        // A key known to neither the catalogue nor the English fallback comes back as itself.
        QTest::newRow("unknown hotkey action") << "en"
                                               << "action_other"
                                               << "action_other";
        QTest::newRow("mode") << "en"
                              << "direct"
                              << "Direct";
        QTest::newRow("page") << "en"
                              << "requests"
                              << "Requests";
        // Where the catalogue lacks a key made at run time, its English text shows, never the key.
        QTest::newRow("mode without catalogue") << "de_DE"
                                                << "rule"
                                                << "Rule";
        QTest::newRow("mode a catalogue lacks") << "ja"
                                                << "global"
                                                << "Global";
        QTest::newRow("language without catalogue") << "de_DE"
                                                    << "zh_TW"
                                                    << "Traditional Chinese";
        QTest::newRow("unknown key without catalogue") << "de_DE"
                                                       << "action_other"
                                                       << "action_other";
        QTest::newRow("language in Japanese") << "ja"
                                              << "zh_TW"
                                              << "繁体字中国語";
    }
    void computedKeys() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        load(locale);
        // computed is static and reads whichever locale is current, so the load above is what
        // selects the language.
        QTEST(AppLocalizations::computed(key), "text");
    }

    void languagePickerInEnglish() {
        const AppLocalizations& l = load("en");
        QStringList entries{l.defaultText()};
        // Locale names double as keys: computed("ja") gives the language's name in the current
        // locale.
        for (const char* name : {"en", "ja", "ko", "ru", "zh_CN", "zh_TW"}) {
            entries.append(AppLocalizations::computed(name));
        }
        QCOMPARE(entries, (QStringList{"Default", "English", "Japanese", "Korean", "Russian",
                                       "Simplified Chinese", "Traditional Chinese"}));
    }

    void everyAccessorGivesAText_data() {
        QTest::addColumn<QString>("locale");
        // The built-in catalogues, and a locale that has none.
        QTest::newRow("en") << "en";
        QTest::newRow("no catalogue") << "de_DE";
    }
    void everyAccessorGivesAText() {
        QFETCH(QString, locale);
        const AppLocalizations& l = load(locale);
        for (const auto& [key, accessor] : everyAccessor()) {
            // Trimmed first, so that a text of nothing but blanks fails too. The key is the
            // message, since the accessor can't be told from its lambda.
            QVERIFY2(!accessor(l).trimmed().isEmpty(), qPrintable(key));
        }
    }

    void qmlTranslatorHandsOutTheSameTexts() {
        QmlTranslator translator;
        load("en");
        // A null context is what Qt passes for qsTrId, where the source text is the key.
        QCOMPARE(translator.translate(nullptr, "show"), QString("Show window"));
        // Asked for without a number, the text keeps its %1 for the caller to fill in.
        QCOMPARE(translator.translate("", "deleteTip"),
                 QString("Are you sure you want to delete the current %1?"));
        QCOMPARE(translator.translate(nullptr, "minutesAgo", nullptr, 5), QString("5 minutes ago"));
        // The third argument is the second one of qsTr("rule", "computed"). It marks the source
        // text as a key although the context is a QML file's name.
        QCOMPARE(translator.translate("Main", "rule", "computed"), QString("Rule"));
        // A null string tells Qt that this translator has no answer, so it can ask the next one.
        QCOMPARE(translator.translate(nullptr, "noSuchKey"), QString());
        // Texts of other contexts (Qt's own controls) are left to their own translators.
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QString());
        // The same translator object must follow the new locale, without being made again.
        load("de_DE");
        QCOMPARE(translator.translate(nullptr, "show"), QString("Show"));
        QCOMPARE(translator.translate(nullptr, "forgotPasswordResendIn"), QString("Resend in %1 s"));
        QCOMPARE(translator.translate("Main", "rule", "computed"), QString("Rule"));
        // Unlike AppLocalizations::computed, which returns an unknown key as its text, the
        // translator gives a null string.
        QCOMPARE(translator.translate("Main", "noSuchKey", "computed"), QString());
    }
};

QTEST_GUILESS_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
