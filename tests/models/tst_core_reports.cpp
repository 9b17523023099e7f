/*
 * Checks what the application makes of the core's reports: log lines, groups, connections, traffic
 * and address lookups, plus the small message and result types shown to the user. JSON goes
 * through fromJson or an IpInfo parser, and the resulting records feed helpers that pick names,
 * order delays or build display text. Log stamps depend on the current time, so those tests set up
 * a VirtualTime before they read or create a line. The English texts are loaded once before the
 * tests, since display strings are compared literally.
 */
#include "l10n/app_localizations.h"
#include "models/common_message.h"
#include "models/file_info.h"
#include "models/group.h"
#include "models/ip_info.h"
#include "models/log.h"
#include "models/result.h"
#include "models/tracker_info.h"
#include "models/traffic.h"
#include "support/virtual_time.h"

#include <QTest>
#include <algorithm>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

namespace {

// Lets a raw literal be passed to the parser as a string view, which ends at the literal's
// terminating zero.
json::value parse(const char* text) {
    return parseJson(std::string_view(text));
}

// Sets only what the selection and lookup tests depend on. The same name is used throughout, so a
// test that needs to tell groups apart has to rename them.
Group group(GroupType type, std::optional<QString> now) {
    Group out;
    out.type = type;
    out.now = std::move(now);
    out.name = QStringLiteral("G");
    return out;
}

// Fills only the metadata from which desc and progressText build their output; the rest of the
// record keeps its defaults. The five strings stand side by side with the same type, so swapped
// arguments would still compile.
TrackerInfo tracker(QString network, QString host, QString ip, QString port, QString process, int uid) {
    TrackerInfo info;
    info.metadata.network = std::move(network);
    info.metadata.host = std::move(host);
    info.metadata.destinationIP = std::move(ip);
    info.metadata.destinationPort = std::move(port);
    info.metadata.process = std::move(process);
    info.metadata.uid = uid;
    return info;
}

} // namespace

class TestCoreReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. Expected texts such as "3 days ago" assume
    // English, whatever the language of the machine.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // The stamp comes from the clock at the time of reading, not from the event. Fractions are
    // cut: 08:30:00.900 gives 08:30:00, and one second later 08:30:01. An event without level and
    // payload reads as info with an empty text.
    void logEventIsStampedWhenRead() {
        VirtualTime time(DateTime::parse(u"2024-05-01T08:30:00.900"));
        const Log first = fromJson<Log>(parse(R"({"dateTime":"1999-01-01 00:00:00"})"));
        QCOMPARE(first, (Log{LogLevel::info, QString(), QStringLiteral("2024-05-01 08:30:00")}));
        time.advance(1s);
        const Log second = fromJson<Log>(parse(R"({"LogLevel":"error","Payload":"boom","dateTime":"x"})"));
        QCOMPARE(second,
                 (Log{LogLevel::error, QStringLiteral("boom"), QStringLiteral("2024-05-01 08:30:01")}));
        // The written line carries the stamp given on reading, not the x that was sent.
        QCOMPARE(serializeJsonText(toJson(second)),
                 QStringLiteral(R"({"LogLevel":"error","Payload":"boom","dateTime":"2024-05-01 08:30:01"})"));
    }

    void applicationLineIsStampedWhenMade() {
        // The clock stands at .750, which rounding would turn into 08:30:01. The expected second
        // shows that a line made by the application is cut as well.
        VirtualTime time(DateTime::parse(u"2024-05-01T08:30:00.750"));
        QCOMPARE(
            Log::app(QStringLiteral("[APP] failed"), LogLevel::warning),
            (Log{LogLevel::warning, QStringLiteral("[APP] failed"), QStringLiteral("2024-05-01 08:30:00")}));
    }

    // The core's own stamp is never read, whatever its type: the rest of the event still counts.
    void logEventIgnoresAnyDateTime_data() {
        // The values are raw JSON put into the event without added quotes, so 1714552200 arrives
        // as a number and null as a real null.
        QTest::addColumn<QString>("dateTime");
        QTest::newRow("number") << "1714552200";
        QTest::newRow("object") << R"({"at":"yesterday"})";
        QTest::newRow("null") << "null";
        QTest::newRow("list") << R"(["2024-05-01"])";
        QTest::newRow("bool") << "true";
    }
    void logEventIgnoresAnyDateTime() {
        QFETCH(QString, dateTime);
        VirtualTime time(DateTime::parse(u"2024-05-01T08:30:00"));
        const QString event =
            QStringLiteral(R"({"LogLevel":"warning","Payload":"slow","dateTime":%1})").arg(dateTime);
        QCOMPARE(fromJson<Log>(parseJson(event)),
                 (Log{LogLevel::warning, QStringLiteral("slow"), QStringLiteral("2024-05-01 08:30:00")}));
    }

    // The kind column selects the reader and the other holds its input. Each input is valid JSON,
    // so the failure comes from the reader and not from the parser.
    void readersFail_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("json");
        QTest::newRow("log level") << "log"
                                   << R"({"LogLevel":"fatal"})";
        // The group type must match the core's spelling, Selector. The lower-case select is not
        // taken as another way to write it.
        QTest::newRow("group type of a profile") << "group"
                                                 << R"({"type":"select","name":"G"})";
        QTest::newRow("group without name") << "group"
                                            << R"({"type":"Selector"})";
        // One incomplete member refuses the whole group; it is not left out of the list.
        QTest::newRow("member without type") << "group"
                                             << R"({"type":"Selector","name":"G","all":[{"name":"a"}]})";
        QTest::newRow("tracker start")
            << "tracker"
            << R"({"id":"1","start":"yesterday","metadata":{},"chains":[],"rule":"",
                                              "rulePayload":""})";
        // The enum is called fakeIp in the code but fake-ip in the JSON, as trackerRoundTrip reads
        // it. Using the code's spelling in a report must fail.
        QTest::newRow("tracker dns mode")
            << "tracker"
            << R"({"id":"1","start":"2024-05-01T08:30:00Z","metadata":{"dnsMode":"fakeIp"},
                                                 "chains":[],"rule":"","rulePayload":""})";
        QTest::newRow("tracker without chains")
            << "tracker"
            << R"({"id":"1","start":"2024-05-01T08:30:00Z","metadata":{},"rule":"",
                                                       "rulePayload":""})";
        // An absent traffic figure reads as 0, but one given as text is an error.
        QTest::newRow("traffic text") << "traffic"
                                      << R"({"up":"1"})";
    }
    void readersFail() {
        QFETCH(QString, kind);
        QFETCH(QString, json);
        const json::value value = parseJson(json);
        // Delays the read until the macro calls it, so that the exception is raised where it can
        // be caught. A kind not named in the branches ends up at the traffic reader, so a misspelt
        // one would test the wrong type.
        const auto read = [&] {
            if (kind == u"log") {
                fromJson<Log>(value);
            } else if (kind == u"group") {
                fromJson<Group>(value);
            } else if (kind == u"tracker") {
                fromJson<TrackerInfo>(value);
            } else {
                fromJson<Traffic>(value);
            }
        };
        // Any standard exception satisfies the row; the test does not fix which type a reader
        // throws.
        QVERIFY_THROWS_EXCEPTION(std::exception, read());
    }

    // Absent members, an absent icon and a null hidden flag all have usable defaults: an empty
    // list, an empty string and not hidden. Only the type and name are given here.
    void groupDefaults() {
        const Group read = fromJson<Group>(parse(R"({"type":"URLTest","name":"Auto","hidden":null})"));
        QVERIFY(read.all.isEmpty());
        QCOMPARE(read.icon, QString());
        QVERIFY(!read.isHidden());
        const Group full = fromJson<Group>(parse(
            R"({"type":"Selector","name":"P","all":[{"name":"Auto","type":"URLTest","now":"HK"}],"hidden":true})"));
        QCOMPARE(full.all,
                 (QList<Proxy>{{QStringLiteral("Auto"), QStringLiteral("URLTest"), QStringLiteral("HK")}}));
        QVERIFY(full.isHidden());
        QCOMPARE(fromJson<Group>(toJson(full)), full);
    }

    // URLTest and Fallback groups prefer their own current name and use the proposal only without
    // one. A Selector does the reverse: the proposal wins and its own name is the fallback.
    void currentSelectedName_data() {
        QTest::addColumn<GroupType>("type");
        QTest::addColumn<std::optional<QString>>("now");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("url test keeps its own")
            << GroupType::URLTest << std::optional(QStringLiteral("A")) << "B"
            << "A";
        // An empty current name counts as none, just as an absent one does in the next row, so the
        // proposal B is used.
        QTest::newRow("url test without current") << GroupType::URLTest << std::optional(QString()) << "B"
                                                  << "B";
        QTest::newRow("fallback without current") << GroupType::Fallback << std::optional<QString>() << "B"
                                                  << "B";
        QTest::newRow("selector takes the proposal")
            << GroupType::Selector << std::optional(QStringLiteral("A")) << "B"
            << "B";
        QTest::newRow("selector without proposal")
            << GroupType::Selector << std::optional(QStringLiteral("A")) << ""
            << "A";
        // With neither name the result is an empty string, so callers get no optional to check.
        QTest::newRow("selector with nothing") << GroupType::Selector << std::optional<QString>() << ""
                                               << "";
    }
    void currentSelectedName() {
        QFETCH(GroupType, type);
        QFETCH(std::optional<QString>, now);
        QFETCH(QString, proposed);
        QFETCH(QString, expected);
        QCOMPARE(getCurrentSelectedName(group(type, now), proposed), expected);
    }

    void groupLookupAndTypes() {
        Group a = group(GroupType::Selector, std::nullopt);
        Group b = a;
        b.name = QStringLiteral("B");
        // Two groups share the name B and differ only in the icon. The lookup must return the
        // first, and an unknown name gives no group.
        Group b2 = b;
        b2.icon = QStringLiteral("second");
        QCOMPARE(getGroup({a, b, b2}, QStringLiteral("B")), std::optional(b));
        QCOMPARE(getGroup({a}, QStringLiteral("X")), std::nullopt);
        QCOMPARE(groupTypeValueList(),
                 (QList<QString>{"Selector", "URLTest", "Fallback", "LoadBalance", "Relay"}));
    }

    // Measured delays come first in ascending order, then zeros, then negative values. From 120,
    // 0, -1, 35, 0, -5 this gives 35, 120, 0, 0, -5, -1, so -5 and -1 are ordered too and do not
    // merely keep their places.
    void delayOrder() {
        QList<int> delays{120, 0, -1, 35, 0, -5};
        std::stable_sort(delays.begin(), delays.end(), [](int a, int b) {
            // The flag is false on the left and true on the right in each comparison, so an order
            // that depended on it would contradict itself. The last check confirms that two zeros
            // with different flags are equal.
            return compareTo(DelayState{a, false}, DelayState{b, true}) < 0;
        });
        QCOMPARE(delays, (QList<int>{35, 120, 0, 0, -5, -1}));
        QCOMPARE(compareTo(DelayState{0, true}, DelayState{0, false}), 0);
    }

    void trackerTexts_data() {
        QTest::addColumn<TrackerInfo>("info");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("progress");
        QTest::newRow("address only")
            << tracker("tcp", "", "10.0.0.2", "443", "", 1000) << "tcp://10.0.0.2:443"
            << "(1000)";
        QTest::newRow("host and address")
            << tracker("tcp", "h", "10.0.0.2", "443", "", 0) << "tcp://h/10.0.0.2:443"
            << "";
        // The spaces around the process name are removed before it is shown.
        QTest::newRow("host only") << tracker("udp", "h", "", "53", " curl ", 0) << "udp://h:53"
                                   << "curl";
        QTest::newRow("process and uid") << tracker("tcp", "", "", "1", "curl", 7) << "tcp://:1"
                                         << "curl(7)";
    }
    void trackerTexts() {
        QFETCH(TrackerInfo, info);
        QFETCH(QString, desc);
        QFETCH(QString, progress);
        // The qualifier is needed because the fetched variable desc hides the function of that
        // name in this scope.
        QCOMPARE(nelmo::desc(info), desc);
        QCOMPARE(progressText(info), progress);
    }

    // Whole figures are cut: 12.7 becomes 12 and a uid of 1000.9 becomes 1000. An absent total
    // reads as 0, whereas an absent speed stays empty, so a speed that was not reported is not
    // mistaken for standing still.
    void trackerRoundTrip() {
        const TrackerInfo read = fromJson<TrackerInfo>(parse(
            R"({"id":"c1","upload":12.7,"start":"2024-05-01T08:30:00.123456Z","metadata":{"uid":1000.9,"dnsMode":"fake-ip",
                "sourceGeoIP":null,"destinationGeoIP":["DE"]},"chains":["DIRECT"],"rule":"MATCH","rulePayload":"",
                "downloadSpeed":3.5})"));
        QCOMPARE(read.upload, 12);
        QCOMPARE(read.download, 0);
        QCOMPARE(read.metadata.uid, 1000);
        QCOMPARE(read.metadata.dnsMode, std::optional(DnsMode::fakeIp));
        QCOMPARE(read.metadata.destinationGeoIP, QList<QString>{"DE"});
        QCOMPARE(read.downloadSpeed, std::optional<qint64>(3));
        QCOMPARE(read.uploadSpeed, std::nullopt);
        // The start time has microseconds, so the comparison also requires them to survive writing
        // and reading.
        QCOMPARE(fromJson<TrackerInfo>(toJson(read)), read);
    }

    // The figures remember whether they were whole or fractional: an absent up prints as 0 and a
    // given down as 1.5. The written JSON shows the same split, 0 beside 1.5E0.
    void trafficKeepsItsNumbers() {
        const Traffic read = fromJson<Traffic>(parse(R"({"down":1.5})"));
        QCOMPARE(read, (Traffic{0, 1.5}));
        QCOMPARE(toText(read), QStringLiteral("Traffic(up: 0, down: 1.5)"));
        QCOMPARE(toText(Traffic{1, 2}), QStringLiteral("Traffic(up: 1, down: 2)"));
        QCOMPARE(serializeJsonText(toJson(read)), QStringLiteral(R"({"up":0,"down":1.5E0})"));
        // The kind of number affects only how it is shown. 1 and 1.0 are equal, so their hashes
        // must match as well, or a hashed container would treat them as two keys.
        QCOMPARE((Traffic{1, 2}), (Traffic{1.0, 2}));
        QCOMPARE(hashOf(Traffic{1, 2}), hashOf(Traffic{1.0, 2}));
    }

    void trafficTexts() {
        // A unit step is 1024, so 1536 gives 1.5KB and 1024 gives 1KB without decimals. The speed
        // form puts the arrow first and adds /s; the amount form puts it after.
        QCOMPARE(speedText(Traffic{1024, 1536}), QStringLiteral("↑ 1KB/s   ↓ 1.5KB/s"));
        QCOMPARE(desc(Traffic{1024, 1536}), QStringLiteral("1KB ↑ 1.5KB ↓"));
    }

    // The parser column is an index into the array in the test, from 0 to 3. The services use
    // different keys for the same facts, which is why the first four rows each need another
    // parser.
    void ipInfoParsers_data() {
        QTest::addColumn<int>("parser");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("country_code") << 0 << R"({"ip":"1.2.3.4","country_code":"DE"})"
                                      << "1.2.3.4 DE";
        QTest::newRow("cc") << 1 << R"({"ip":"1.2.3.4","cc":"FR"})"
                            << "1.2.3.4 FR";
        QTest::newRow("query") << 2 << R"({"query":"1.2.3.4","countryCode":"US"})"
                               << "1.2.3.4 US";
        QTest::newRow("country") << 3 << R"({"ip":"1.2.3.4","country":"JP"})"
                                 << "1.2.3.4 JP";
        // A wrong type, an absent or null country and a list in place of the object all lead to
        // the same message, so the caller sees one kind of failure for them.
        QTest::newRow("numeric ip") << 0 << R"({"ip":5,"country_code":"DE"})"
                                    << "invalid json";
        QTest::newRow("missing country") << 1 << R"({"ip":"1.2.3.4"})"
                                         << "invalid json";
        QTest::newRow("null country") << 3 << R"({"ip":"1.2.3.4","country":null})"
                                      << "invalid json";
        QTest::newRow("not an object") << 2 << R"([])"
                                       << "invalid json";
    }
    void ipInfoParsers() {
        QFETCH(int, parser);
        QFETCH(QString, json);
        QFETCH(QString, expected);
        using Parser = IpInfo (*)(const json::value&);
        // The order is tied to the numbers in the rows: 0 is fromCountryCodeJson and 3 is
        // fromCountryJson. Insert a new parser at the end, or the existing rows will test the
        // wrong one.
        const Parser parsers[] = {&IpInfo::fromCountryCodeJson, &IpInfo::fromCcJson, &IpInfo::fromQueryJson,
                                  &IpInfo::fromCountryJson};
        // Success and failure both end up as one string, so a single expected column can cover
        // parsed values and error messages.
        QString outcome;
        try {
            const IpInfo info = parsers[parser](parseJson(json));
            outcome = info.ip + u' ' + info.countryCode;
        } catch (const std::exception& error) {
            outcome = QString::fromUtf8(error.what());
        }
        QCOMPARE(outcome, expected);
    }

    // An error holds a message and no data. The text form names the element type as List<int>, not
    // by its C++ name, and prints an empty message as nothing after the colon.
    void results() {
        const auto failed = Result<QList<int>>::error(QStringLiteral("bad"));
        QVERIFY(!failed.data.has_value());
        QCOMPARE(failed.type, ResultType::error);
        QCOMPARE(Result<QList<int>>::success({1, 2}), Result<QList<int>>::success(QList<int>{1, 2}));
        QCOMPARE(toText(Result<QList<int>>::success({1, 2})),
                 QStringLiteral("Result<List<int>>(data: [1, 2], type: ResultType.success, message: )"));
    }

    // A callback cannot be compared by what it does, so equality goes by identity. Copying the
    // message keeps that identity and the hash; a new callback with an equally empty body is a
    // different one.
    void callbacksCompareByIdentity() {
        const Callback<void()> action([] {});
        const CommonMessage a{QStringLiteral("id"), QStringLiteral("hi"), 3s,
                              MessageAction{QStringLiteral("Undo"), action}};
        CommonMessage b = a;
        QCOMPARE(a, b);
        QCOMPARE(hashOf(a), hashOf(b));
        // The optional action can be used directly because b was copied from a message that has
        // one.
        b.actionState->action = Callback<void()>([] {});
        QVERIFY(!(a == b));
        // An input field without a validator prints null in its place, while an empty value prints
        // as nothing.
        QCOMPARE(toText(InputField{QStringLiteral("Name"), QString(), {}}),
                 QStringLiteral("Field(label: Name, value: , validator: null)"));
    }

    void fileInfoDesc() {
        // The current time is passed in, so the result does not depend on the clock. Both times
        // are at 08:30, which makes the distance exactly three days, and 1536 bytes give 1.5KB.
        const DateTime now = DateTime::parse(u"2024-05-04T08:30:00");
        QCOMPARE(desc(FileInfo{1536, DateTime::parse(u"2024-05-01T08:30:00")}, now),
                 QStringLiteral("1.5KB  ·  3 days ago"));
    }
};

// Starts the tests without a display and is followed by the moc output that the class in this
// source file needs.
QTEST_GUILESS_MAIN(TestCoreReports)
#include "tst_core_reports.moc"
