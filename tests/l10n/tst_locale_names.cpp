/*
 * Checks how locale names are spelled, shortened, matched against a set of known names, and
 * finally resolved to a language the program offers. The free functions work on plain text:
 * canonical form, short form and alias are the candidates that verification tries. LocaleId holds
 * the parsed parts, and the resolver maps such a value, or the user's setting and the platform
 * locale, to a supported one. The functions under test get their input as arguments, so the tests
 * can run in any order.
 */
#include "l10n/locale_id.h"
#include "l10n/locale_names.h"
#include "l10n/locale_resolver.h"

#include <QtTest>

using namespace nelmo;

class TestLocaleNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void canonicalName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("lower country") << "zh_cn"
                                       << "zh_CN";
        QTest::newRow("dash") << "en-us"
                              << "en_US";
        QTest::newRow("dash upper") << "zh-TW"
                                    << "zh_TW";
        QTest::newRow("script kept") << "zh_Hant_TW"
                                     << "zh_Hant_TW";
        // Here the separator is the fourth character, not the third, so its place cannot be taken
        // as fixed after a two-letter language.
        QTest::newRow("three-letter language") << "fil_ph"
                                               << "fil_PH";
        // A name this short is returned as it is, even though it has a separator: the t is not
        // turned into upper case.
        QTest::newRow("four characters unchanged") << "zh_t"
                                                   << "zh_t";
        QTest::newRow("no separator") << "english"
                                      << "english";
        // C is the POSIX name for having no particular locale; it has no language part to keep and
        // is mapped to an English name.
        QTest::newRow("C") << "C"
                           << "en_ISO";
    }
    void canonicalName() {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QCOMPARE(canonicalLocaleName(name), canonical);
    }

    void shortName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("language and country") << "ja_JP"
                                              << "ja";
        QTest::newRow("upper language") << "EN-us"
                                        << "en";
        QTest::newRow("short upper") << "EN"
                                     << "en";
        QTest::newRow("long word unchanged") << "English"
                                             << "English";
        QTest::newRow("one character") << "x"
                                       << "x";
        // A special case: "English" has seven letters too and no separator, yet comes back whole,
        // while this word is cut to two letters.
        QTest::newRow("invalid") << "invalid"
                                 << "in";
    }
    void shortName() {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QCOMPARE(shortLocaleName(name), shortName);
    }

    void alias_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        // This pair works in both directions, so a catalogue stored under either code can be found
        // from the other. A name without an alias, such as ja below, gives itself.
        QTest::newRow("iw") << "iw"
                            << "he";
        QTest::newRow("he") << "he"
                            << "iw";
        QTest::newRow("tl") << "tl"
                            << "fil";
        QTest::newRow("in") << "in"
                            << "id";
        QTest::newRow("nb") << "nb"
                            << "no";
        QTest::newRow("other") << "ja"
                               << "ja";
    }
    void alias() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QCOMPARE(localeAlias(name), alias);
    }

    // The rows follow the order of attempts: the name itself, its canonical form, its short form,
    // the alias of the short form, and last the word "fallback". For iw_IL with only "he" known,
    // iw_IL and iw both fail and the alias he is accepted.
    void verification_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QString>("verified");
        const QStringList catalogues{"en", "ja", "ko", "ru", "zh_CN", "zh_TW"};
        QTest::newRow("exact") << "zh_TW" << catalogues << "zh_TW";
        QTest::newRow("canonical") << "zh-tw" << catalogues << "zh_TW";
        QTest::newRow("short") << "ja_JP" << catalogues << "ja";
        QTest::newRow("alias of short") << "iw_IL" << QStringList{"he"} << "he";
        // The word "fallback" is offered to the predicate like the other candidates, so it is
        // returned only where the caller knows a catalogue by that name.
        QTest::newRow("fallback") << "de_DE" << QStringList{"fallback"} << "fallback";
        // zh_HK and its short form zh are both absent from the list. The Chinese entries there
        // carry a country, and a different country is not taken as a match.
        QTest::newRow("none") << "zh_HK" << catalogues << "";
    }
    void verification() {
        QFETCH(QString, name);
        QFETCH(QStringList, known);
        QFETCH(QString, verified);
        const auto result =
            verifyLocaleName(name, [&](const QString& candidate) { return known.contains(candidate); });
        // No match comes back as an empty optional, which the table writes as an empty text.
        QCOMPARE(result.value_or(QString()), verified);
    }

    void deprecatedCodesAreReplaced() {
        // Both codes are replaced while the value is built: iw becomes he and BU becomes MM. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(LocaleId::of("iw", {}, "BU"), (LocaleId{"he", {}, "MM"}));
        QCOMPARE(LocaleId::of("zh", "Hant", "TW").fullName(), QString("zh_Hant_TW"));
    }

    void localeFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("language") << "ja"
                                  << "ja";
        QTest::newRow("language and country") << "zh_TW"
                                              << "zh_TW";
        QTest::newRow("with script") << "zh_Hant_TW"
                                     << "zh_Hant_TW";
        QTest::newRow("four parts") << "a_b_c_d"
                                    << "";
    }
    void localeFromText() {
        QFETCH(QString, text);
        QFETCH(QString, fullName);
        const auto locale = LocaleId::fromText(text);
        QCOMPARE(locale ? locale->fullName() : QString(), fullName);
        QVERIFY(!LocaleId::fromText(std::nullopt));
    }

    // For English, Japanese and Russian the language alone decides, so en_GB and ru_UA pass.
    // Chinese is stricter: zh_HK is not supported as such, although the resolver below still finds
    // zh_TW for it.
    void supported_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::newRow("en_GB") << "en_GB" << true;
        QTest::newRow("ja_JP") << "ja_JP" << true;
        QTest::newRow("zh") << "zh" << true;
        QTest::newRow("zh_Hant_TW") << "zh_Hant_TW" << true;
        QTest::newRow("ru_UA") << "ru_UA" << true;
        QTest::newRow("zh_HK") << "zh_HK" << false;
        QTest::newRow("de") << "de" << false;
        QTest::newRow("de_DE") << "de_DE" << false;
        QTest::newRow("pt_BR") << "pt_BR" << false;
    }
    void supported() {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        // The optional is dereferenced unchecked, so each row must hold a text that fromText can
        // parse, which means three parts at most.
        QCOMPARE(isSupportedLocale(*LocaleId::fromText(locale)), supported);
    }

    void resolution_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("exact") << "ko"
                               << "ko";
        QTest::newRow("language and country") << "zh_CN"
                                              << "zh_CN";
        QTest::newRow("Hong Kong") << "zh_HK"
                                   << "zh_TW";
        QTest::newRow("Macao") << "zh_MO"
                               << "zh_TW";
        // The script outranks the country: with Hant, Singapore gets the traditional catalogue,
        // while plain zh_SG below gets the simplified one.
        QTest::newRow("Hant script elsewhere") << "zh_Hant_SG"
                                               << "zh_TW";
        QTest::newRow("Chinese alone") << "zh"
                                       << "zh_CN";
        QTest::newRow("Singapore") << "zh_SG"
                                   << "zh_CN";
        QTest::newRow("language") << "ja_JP"
                                  << "ja";
        QTest::newRow("Russian elsewhere") << "ru_BY"
                                           << "ru";
        QTest::newRow("English elsewhere") << "en_GB"
                                           << "en";
        QTest::newRow("unsupported") << "de_DE"
                                     << "en";
    }
    void resolution() {
        QFETCH(QString, locale);
        QFETCH(QString, resolved);
        QCOMPARE(resolveSupportedLocale(*LocaleId::fromText(locale)).fullName(), resolved);
    }

    void chineseScriptWithoutCountryIsTraditional() {
        QCOMPARE(resolveSupportedLocale(LocaleId::of("zh", "Hant")).fullName(), QString("zh_TW"));
        QCOMPARE(resolveSupportedLocale(LocaleId::of("zh", "Hans")).fullName(), QString("zh_CN"));
    }

    void applicationLocaleFollowsSettingThenPlatform() {
        // The setting wins although the platform says German. With no setting the platform locale
        // goes through the same resolution, so German ends at English.
        QCOMPARE(resolveApplicationLocale(QString("zh_Hant_HK"), QLocale("de_DE")).fullName(),
                 QString("zh_TW"));
        QCOMPARE(resolveApplicationLocale(std::nullopt, QLocale("ja_JP")).fullName(), QString("ja"));
        QCOMPARE(resolveApplicationLocale(std::nullopt, QLocale("de_DE")).fullName(), QString("en"));
        QCOMPARE(resolveApplicationLocale(std::nullopt, QLocale("zh_TW")).fullName(), QString("zh_TW"));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestLocaleNames)
#include "tst_locale_names.moc"
