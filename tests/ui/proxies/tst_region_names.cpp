/*
 * Checks how proxy names are turned into regions, flags, country names and the texts of a row,
 * using tables of input and expected output. A key and a city are first taken out of the name; the
 * later tests cover what is built from such a key: a country name in the interface language, the
 * title and subtitle of a row, groups of members by region and the header above each group. The
 * interface locale is shared by the whole process, so the test that changes it puts English back
 * before the next one runs.
 */
#include "l10n/message_lookup.h"
#include "ui/proxies/country_names.h"
#include "ui/proxies/proxy_row_texts.h"
#include "ui/proxies/region_names.h"

#include <QTest>

using namespace nelmo;

namespace {

// A flag is two regional indicator letters, and each takes a surrogate pair in UTF-16, so this
// string is four code units long. The tests that cut it with left(2) and left(3) rely on that.
const QString kJapanFlag = QStringLiteral("🇯🇵");
const QString kUsFlag = QStringLiteral("🇺🇸");
const QString kGermanyFlag = QStringLiteral("🇩🇪");

// Sets the interface locale for one test and puts English back after it.
class InterfaceLocale {
public:
    explicit InterfaceLocale(const QString& locale) { MessageLookup::global().setCurrentLocale(locale); }
    // Runs also when a failed QCOMPARE leaves the test early. Later tests expect English names
    // such as "Japan" without setting a locale themselves.
    ~InterfaceLocale() { MessageLookup::global().setCurrentLocale(QStringLiteral("en_US")); }
    // A copy would put English back when it is destroyed, while the first object is still in use.
    InterfaceLocale(const InterfaceLocale&) = delete;
    InterfaceLocale& operator=(const InterfaceLocale&) = delete;
};

} // namespace

class TestRegionNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regionOfName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("city");
        QTest::newRow("bracketed code") << "[JP] Tokyo 01"
                                        << "JP"
                                        << "Tokyo";
        // Besides accepting other brackets, the key is turned to upper case: "hk" gives "HK".
        QTest::newRow("full-width brackets, lower case") << "【hk】Central 3"
                                                         << "HK"
                                                         << "Central";
        // The closing bracket need not be of the same kind as the opening one.
        QTest::newRow("mismatched brackets") << "(US] Seattle 1"
                                             << "US"
                                             << "Seattle";
        QTest::newRow("flag") << kGermanyFlag + " Frankfurt 12"
                              << "DE"
                              << "Frankfurt";
        // An emoji that is no flag has no country code, so it serves as the key itself.
        QTest::newRow("other emoji") << "🚀 Rocket 2"
                                     << "🚀"
                                     << "Rocket";
        // The trailing number makes the difference: "Tokyo 02" has the key "Tokyo", while plain
        // "Tokyo" in the next row has none. The city is the same for both.
        QTest::newRow("city only") << "Tokyo 02"
                                   << "Tokyo"
                                   << "Tokyo";
        QTest::newRow("no number") << "Tokyo"
                                   << ""
                                   << "Tokyo";
        QTest::newRow("lone word") << "Premium"
                                   << ""
                                   << "Premium";
        // The number is kept as the city here, though it is cut off when a name stands before it.
        QTest::newRow("only a number") << "12"
                                       << ""
                                       << "12";
        // The escape takes exactly four hex digits, so the text is the city, the wide space U+3000
        // and then the digit 1.
        QTest::newRow("ideographic space before the number") << QString::fromUtf16(u"香港\u30001") << "香港"
                                                             << "香港";
        QTest::newRow("blanks around") << "  [sg] Singapore 7  "
                                       << "SG"
                                       << "Singapore";
    }
    void regionOfName() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, city);
        QCOMPARE(extractRegionKey(name), key);
        QCOMPARE(extractCityName(name), city);
    }

    void flags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("flag");
        QTest::addColumn<std::optional<QString>>("code");
        // The two functions are inverses and each refuses the other's input: a code yields a flag
        // but no code, and a flag yields a code but no flag.
        QTest::newRow("lower-case code") << "us" << std::optional(kUsFlag) << std::optional<QString>();
        QTest::newRow("letter and digit") << "u1" << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("flag") << kJapanFlag << std::optional<QString>() << std::optional<QString>("JP");
        // Three code units hold the first letter of the flag and half of the second, which must
        // not pass for a flag.
        QTest::newRow("three code units")
            << kJapanFlag.left(3) << std::optional<QString>() << std::optional<QString>();
    }
    void flags() {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, flag);
        QFETCH(std::optional<QString>, code);
        QCOMPARE(flagEmojiFromCode(text), flag);
        QCOMPARE(flagToIsoCode(text), code);
    }

    void countryNames_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::newRow("English") << "en_US"
                                 << "jp" << std::optional<QString>("Japan");
        QTest::newRow("unknown code") << "en_US"
                                      << "XX" << std::optional<QString>();
        // The name of MO is written differently in the two Chinese scripts, so this row and the
        // one for zh_CN show which script was picked. Here the script is part of the locale.
        QTest::newRow("Traditional Chinese") << "zh_Hant_TW"
                                             << "MO" << std::optional<QString>("澳門");
        // No script is given, so Traditional has to follow from the region HK.
        QTest::newRow("Hong Kong Chinese") << "zh_HK"
                                           << "KR" << std::optional<QString>("韓國");
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "MO" << std::optional<QString>("澳门");
        QTest::newRow("Japanese") << "ja_JP"
                                  << "KR" << std::optional<QString>("韓国");
        QTest::newRow("Russian") << "ru"
                                 << "KR" << std::optional<QString>("Южная Корея");
        QTest::newRow("Korean") << "ko_KR"
                                << "KR" << std::optional<QString>("대한민국");
        // A language without names of its own falls back to English instead of to no name.
        QTest::newRow("other language") << "fr_FR"
                                        << "DE" << std::optional<QString>("Germany");
        QTest::newRow("not a code") << "en_US"
                                    << "JPN" << std::optional<QString>();
    }
    void countryNames() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(std::optional<QString>, name);
        // Must be a named object: a temporary would put English back before the comparison below.
        const InterfaceLocale interfaceLocale(locale);
        QCOMPARE(countryNameFromCode(code), name);
    }

    void everyCodeIsNamedInEveryLanguage() {
        // AD and ZW are the first and last ISO country codes in alphabetical order, with KR
        // between them, so both ends of the range are tried in each of the six locales.
        for (const char* code : {"AD", "KR", "ZW"}) {
            for (const char* locale : {"en", "zh_CN", "zh_TW", "ja", "ru", "ko"}) {
                // The locale is passed in, so this test leaves the shared interface locale alone.
                const auto name = countryNameInLocale(QString::fromLatin1(code), QString::fromLatin1(locale));
                QVERIFY2(name && !name->isEmpty(), code);
            }
        }
    }

    void rowTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<ProxyRowTexts>("texts");
        // With a country known, the title is the country and the subtitle the city. The initial is
        // the first whole character of the name, here one half of the flag, which is two code
        // units.
        QTest::newRow("flag and city")
            << kJapanFlag + " Tokyo 01"
            << "Trojan" << ProxyRowTexts{"Japan", "Tokyo", kJapanFlag, kJapanFlag.left(2)};
        // The initial comes from the name as given and not from the title, hence "[" and not "U".
        // The flag is built from the code, as the name has none.
        QTest::newRow("bracketed code")
            << "[US] Los Angeles 02"
            << "Vmess" << ProxyRowTexts{"United States", "Los Angeles", kUsFlag, "["};
        QTest::newRow("group") << "Auto"
                               << "URLTest" << ProxyRowTexts{"Auto", "URLTest", std::nullopt, "A"};
        // "Tokyo" is a key but no country code, so the city moves up to the title and the type
        // fills the subtitle.
        QTest::newRow("city without country")
            << "Tokyo 02"
            << "Trojan" << ProxyRowTexts{"Tokyo", "Trojan", std::nullopt, "T"};
        // There is no first character to take, so a question mark stands in for it.
        QTest::newRow("empty name") << ""
                                    << "Direct" << ProxyRowTexts{"", "Direct", std::nullopt, "?"};
    }
    void rowTexts() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(ProxyRowTexts, texts);
        const ProxyRowTexts shown = proxyRowTexts(name, type);
        // Compared field by field, so a failure points at the text that differs.
        QCOMPARE(shown.title, texts.title);
        QCOMPARE(shown.subtitle, texts.subtitle);
        QCOMPARE(shown.flag, texts.flag);
        QCOMPARE(shown.initial, texts.initial);
    }

    // Group pages collect a region's members wherever they stand; names without a region form one.
    void regionGrouping_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<QList<int>>>("indices");
        QTest::addColumn<bool>("shown");
        // Members 0 and 3 share JP though two others stand between them. "Auto" has no region and
        // goes under the empty key, which takes its place in the order like any other.
        QTest::newRow("regions in order of first appearance")
            << QStringList{"[JP] Tokyo 01", "[US] Dallas 01", "Auto", "[JP] Osaka 02"}
            << QStringList{"JP", "US", ""} << QList<QList<int>>{{0, 3}, {1}, {2}} << true;
        // A single group gives nothing to tell apart, so no regions are shown. The same holds for
        // the single group without a region below.
        QTest::newRow("one region only") << QStringList{"[JP] Tokyo 01", "[JP] Osaka 02"} << QStringList{"JP"}
                                         << QList<QList<int>>{{0, 1}} << false;
        QTest::newRow("no region at all")
            << QStringList{"Auto", "Premium"} << QStringList{""} << QList<QList<int>>{{0, 1}} << false;
        QTest::newRow("empty group") << QStringList{} << QStringList{} << QList<QList<int>>{} << false;
    }
    void regionGrouping() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, keys);
        QFETCH(QList<QList<int>>, indices);
        QFETCH(bool, shown);
        const QList<RegionGroup> regions = groupByRegion(names);
        // Comes before the loop because a mismatch ends the test here, which keeps at(i) within
        // the expected lists.
        QCOMPARE(regions.size(), keys.size());
        for (qsizetype i = 0; i < regions.size(); ++i) {
            QCOMPARE(regions.at(i).key, keys.at(i));
            QCOMPARE(regions.at(i).indices, indices.at(i));
        }
        QCOMPARE(showsRegions(regions), shown);
    }

    void subHeader_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("emoji");
        QTest::addColumn<QString>("name");
        QTest::newRow("code") << "JP" << std::optional(kJapanFlag) << "Japan";
        // The expected emoji is computed with flagEmojiFromCode, so the row asks only that
        // regionEmoji agrees with it. The name falls back to the key, as no country is known for
        // it.
        QTest::newRow("code outside the table") << "XX" << flagEmojiFromCode("XX") << "XX";
        QTest::newRow("emoji") << "🚀" << std::optional<QString>("🚀") << "🚀";
        // A city is neither a code nor an emoji, so the header has no emoji and shows the key as
        // its name.
        QTest::newRow("city") << "Tokyo" << std::optional<QString>() << "Tokyo";
    }
    void subHeader() {
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, emoji);
        QFETCH(QString, name);
        QCOMPARE(regionEmoji(key), emoji);
        QCOMPARE(regionName(key), name);
    }
};

QTEST_GUILESS_MAIN(TestRegionNames)
#include "tst_region_names.moc"
