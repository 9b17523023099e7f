/*
 * Checks how subscription figures are read from a header text, and how a profile gets its defaults
 * and travels to JSON and back. The header reader is lenient about values and strict about shape:
 * a bad number becomes 0, but a part without an equals sign throws. The JSON reader fills missing
 * optional fields with defaults and throws on wrong types. The fixture fills the fields that
 * Profile::normal leaves at their defaults, so the round trip has a real value to lose in each of
 * them.
 */
#include "models/profile.h"

#include <QTest>

using namespace nelmo;

namespace {

Profile fullProfile() {
    Profile profile = Profile::normal(QStringLiteral("https://sub.example/x"), QStringLiteral("Work"));
    profile.currentGroupName = QStringLiteral("Proxy");
    // The last three digits, 456, are below a millisecond, so a date written with milliseconds
    // only would fail the round trip.
    profile.lastUpdateDate = DateTime::fromMicrosecondsSinceEpoch(1'735'000'000'123'456);
    profile.subscriptionInfo =
        SubscriptionInfo{.upload = 1, .download = 2, .total = 3, .expire = 4, .planId = 5};
    profile.autoUpdate = false;
    profile.selectedMap = {{QStringLiteral("Proxy"), QStringLiteral("HK 1")}};
    profile.unfoldSet = {QStringLiteral("Proxy"), QStringLiteral("Auto")};
    profile.overwriteType = OverwriteType::script;
    profile.scriptId = 99;
    profile.order = 2;
    return profile;
}

} // namespace

class TestProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each expected text lists upload, download, total and expire in that order, with 0 for a
    // figure that was not read.
    void userInfoHeader_data() {
        QTest::addColumn<std::optional<QString>>("header");
        QTest::addColumn<QString>("expected");
        // Wraps the literal in the exact type of the column, which Qt Test checks when a value is
        // streamed into a row.
        const auto header = [](const char* text) { return std::optional(QString::fromUtf8(text)); };
        QTest::newRow("absent") << std::optional<QString>() << "0 0 0 0";
        QTest::newRow("example") << header("upload=10; download=20; total=300; expire=0") << "10 20 300 0";
        QTest::newRow("two keys") << header("upload=5;download=7") << "5 7 0 0";
        // A value has to be a whole number as it stands: "1.5" gives 0 and is not cut to 1.
        QTest::newRow("not numbers") << header("upload=abc; total=1.5") << "0 0 0 0";
        QTest::newRow("later key wins") << header("upload=1; upload=2") << "2 0 0 0";
        // The blank after 3 does no harm, but "Download" is another key than "download" and is
        // ignored.
        QTest::newRow("case-sensitive keys") << header("upload=3 ; Download=4") << "3 0 0 0";
        // The blank stays part of the key, so "upload " is not recognised.
        QTest::newRow("blank before =") << header("upload =3") << "0 0 0 0";
        // A 0x prefix works in either case: 0x10 is 16 and 0XfF is 255.
        QTest::newRow("hex") << header("upload=0x10;total=0XfF") << "16 0 255 0";
        QTest::newRow("signs and blanks") << header("upload= -5 ;download=+6") << "-5 6 0 0";
        // The value ends at the second equals sign, which leaves 7.
        QTest::newRow("second = ignored") << header("expire=7=8") << "0 0 0 7";
        QTest::newRow("largest") << header("total=9223372036854775807") << "0 0 9223372036854775807 0";
        // One more than the largest signed 64-bit number gives 0; it neither wraps nor stops at
        // the maximum.
        QTest::newRow("beyond 64 bits") << header("total=9223372036854775808") << "0 0 0 0";
        QTest::newRow("trailing semicolon") << header("upload=1;") << "1 0 0 0";
        // Parts that are empty or blank are skipped, so they do not count as parts without an
        // equals sign.
        QTest::newRow("empty parts") << header(";upload=1;; ;download=2") << "1 2 0 0";
        QTest::newRow("empty value") << header("") << "0 0 0 0";
    }
    void userInfoHeader() {
        QFETCH(std::optional<QString>, header);
        QFETCH(QString, expected);
        const SubscriptionInfo info = SubscriptionInfo::formHString(header);
        // Joining the figures into one text makes a failure show all four at once.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(info.upload)
                     .arg(info.download)
                     .arg(info.total)
                     .arg(info.expire),
                 expected);
        QCOMPARE(info.planId, 0);
    }

    // The valid part in front does not help: one part with text but no equals sign fails the whole
    // header.
    void userInfoPartWithoutEqualsFails() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 SubscriptionInfo::formHString(QStringLiteral("upload=1; garbage")));
    }

    void subscriptionInfoJson() {
        // The real number 1.9 is cut to 1, while null and missing keys leave the default.
        const auto read =
            fromJson<SubscriptionInfo>(parseJson(QStringLiteral(R"({"upload":1.9,"total":null})")));
        QCOMPARE(read, (SubscriptionInfo{.upload = 1}));
        // A number written as text is refused, whereas the header reader above takes its numbers
        // from text.
        QVERIFY_THROWS_EXCEPTION(JsonError,
                                 fromJson<SubscriptionInfo>(parseJson(QStringLiteral(R"({"total":"3"})"))));
    }

    void normalDefaults() {
        const Profile profile = Profile::normal(QStringLiteral("https://sub.example/x"));
        QVERIFY(profile.id > 0);
        // The id is made anew on each run, so it is checked only for being positive and then
        // filled in at %1.
        const QString expected = QStringLiteral(
            "Profile(id: %1, label: , currentGroupName: null, url: https://sub.example/x, lastUpdateDate: "
            "null, "
            "autoUpdateDuration: 24:00:00.000000, subscriptionInfo: null, autoUpdate: true, selectedMap: {}, "
            "unfoldSet: {}, overwriteType: OverwriteType.standard, scriptId: null, order: null)");
        QCOMPARE(toText(profile), expected.arg(profile.id));
        // JSON holds the duration in microseconds: 24 hours are 86,400 seconds, times 1,000,000.
        QCOMPARE(toJson(profile).as_object().at("autoUpdateDuration").as_int64(), 86'400'000'000);
    }

    void jsonRoundTrip() {
        const Profile profile = fullProfile();
        const Profile back = fromJson<Profile>(parseJson(serializeJson(toJson(profile))));
        // The texts are compared first because their difference shows which field was lost;
        // equality and hash alone would not tell.
        QCOMPARE(toText(back), toText(profile));
        QVERIFY(back == profile);
        QCOMPARE(hashOf(back), hashOf(profile));
    }

    // Absent values are written as null and their keys kept. The last check also fixes the key
    // order, with scriptId and order at the end.
    void jsonWritesNullForAbsent() {
        const QString text = serializeJsonText(toJson(Profile::normal({})));
        QVERIFY2(text.contains(QStringLiteral(R"("currentGroupName":null,)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(R"("subscriptionInfo":null,)")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(R"("scriptId":null,"order":null})")), qPrintable(text));
    }

    void jsonDefaults() {
        // Only id and autoUpdateDuration are given, the two keys whose absence is an error in
        // jsonFailures. The id is cut from 12.7 to 12.
        const auto profile =
            fromJson<Profile>(parseJson(QStringLiteral(R"({"id":12.7,"autoUpdateDuration":5})")));
        QCOMPARE(profile.id, 12);
        QCOMPARE(profile.label, QString());
        QCOMPARE(profile.url, QString());
        QVERIFY(profile.autoUpdate);
        QVERIFY(profile.selectedMap.isEmpty());
        QVERIFY(profile.unfoldSet.isEmpty());
        QCOMPARE(profile.overwriteType, OverwriteType::standard);
        QCOMPARE(profile.autoUpdateDuration, std::chrono::microseconds(5));
    }

    // Each row breaks one thing in an object that would otherwise be readable, so a failure points
    // to that field.
    void jsonFailures_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("id missing") << R"({"autoUpdateDuration":5})";
        QTest::newRow("id as text") << R"({"id":"1","autoUpdateDuration":5})";
        QTest::newRow("duration missing") << R"({"id":1})";
        QTest::newRow("label not a text") << R"({"id":1,"autoUpdateDuration":5,"label":3})";
        // An unknown name is an error, while a missing key gives the standard type.
        QTest::newRow("unknown overwrite type")
            << R"({"id":1,"autoUpdateDuration":5,"overwriteType":"rules"})";
        QTest::newRow("bad date") << R"({"id":1,"autoUpdateDuration":5,"lastUpdateDate":"yesterday"})";
        QTest::newRow("map value not a text") << R"({"id":1,"autoUpdateDuration":5,"selectedMap":{"a":1}})";
        QTest::newRow("set item not a text") << R"({"id":1,"autoUpdateDuration":5,"unfoldSet":[1]})";
    }
    void jsonFailures() {
        QFETCH(QString, json);
        // Different faults may throw different types, so the test asks only for some
        // std::exception.
        QVERIFY_THROWS_EXCEPTION(std::exception, fromJson<Profile>(parseJson(json)));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
