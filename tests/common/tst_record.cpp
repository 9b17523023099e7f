/*
 * Checks records whose fields are listed once in describe() and from there drive text output, JSON
 * writing, JSON reading and hashing. The sample types cover plain, optional, nested, renamed,
 * masked and required fields, along with custom readers and writers. One filled sample goes
 * through text, JSON and back, and other tests feed in broken or partial JSON to separate the
 * strict reader from the one that falls back. Equality comes from the structs themselves and has
 * to agree with the hash.
 */
#include "common/record.h"

#include <QTest>

using namespace nelmo;

namespace {

struct Inner {
    QString label;
    double ratio = 1.0;
    bool operator==(const Inner&) const = default;
    // Gives the field names and member pointers at compile time; their order here is the order in
    // text and JSON.
    static constexpr auto describe() {
        return record<Inner>("Inner", field("label", &Inner::label), field("ratio", &Inner::ratio));
    }
};

struct Sample {
    qint64 id = 0;
    QString name;
    std::optional<QString> note;
    Mode mode = Mode::rule;
    QList<int> numbers;
    OrderedSet<QString> tags;
    OrderedMap<QString, QString> hosts;
    Inner inner;
    QString secret;
    std::optional<DateTime> when;
    int port = 7890;
    // Compares every member, so a masked field still counts.
    bool operator==(const Sample&) const = default;
    static constexpr auto describe() {
        // A required field must be present in the JSON, while the others keep their member
        // initializers when the key is missing.
        return record<Sample>("Sample", field("id", &Sample::id), field("name", &Sample::name).required(),
                              field("note", &Sample::note), field("mode", &Sample::mode),
                              field("numbers", &Sample::numbers), field("tags", &Sample::tags),
                              field("hosts", &Sample::hosts), field("inner", &Sample::inner),
                              field("secret", &Sample::secret).masked("******"), field("when", &Sample::when),
                              field("port", &Sample::port).key("mixed-port"));
    }
};

// A lenient field (anything but "off" reads as on), one written in another form, and an ordered map.
struct Tuned {
    bool on = true;
    int level = 1;
    OrderSensitiveMap<QString, int> order;
    bool operator==(const Tuned&) const = default;
    static constexpr auto describe() {
        // The custom reader replaces the type check for this field: a value of another type or an
        // unknown word reads as true instead of failing.
        return record<Tuned>("Tuned", field("on", &Tuned::on).readWith([](const json::value& v) {
            return !(v.is_string() && v.get_string() == "off");
        }),
                             field("level", &Tuned::level).writeWith([](const int& level) {
                                 // Changes the written form alone; reading still takes a number,
                                 // so what is written here is not in the form the tests read.
                                 return json::value(std::to_string(level));
                             }),
                             field("order", &Tuned::order));
    }
};

// With no fallback given, an unreadable value turns into a default Inner. Being a plain function,
// it can be passed as a template argument.
Inner repairedInner(const json::value& value) {
    return recordFromJsonOr<Inner>(value);
}

Sample sample() {
    Sample s;
    // Larger than 2^53 and odd, so a double cannot hold it; any step through a real number would
    // change its last digits.
    s.id = 130000000000000123;
    s.name = QStringLiteral("home");
    s.mode = Mode::global;
    s.numbers = {1, 2};
    s.tags = {QStringLiteral("a"), QStringLiteral("b")};
    // z.lan goes in before a.lan, so output sorted by key would differ from output in insertion
    // order.
    s.hosts.insert(QStringLiteral("z.lan"), QStringLiteral("10.0.0.1"));
    s.hosts.insert(QStringLiteral("a.lan"), QStringLiteral("10.0.0.2"));
    s.inner = {QStringLiteral("x"), 0.5};
    s.secret = QStringLiteral("hunter2");
    return s;
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textForm() {
        // The secret is replaced by its mask here, and port appears under its member name although
        // JSON uses another key.
        QCOMPARE(
            toText(sample()),
            QStringLiteral("Sample(id: 130000000000000123, name: home, note: null, mode: Mode.global, "
                           "numbers: [1, 2], tags: {a, b}, hosts: {z.lan: 10.0.0.1, a.lan: 10.0.0.2}, "
                           "inner: Inner(label: x, ratio: 0.5), secret: ******, when: null, port: 7890)"));
        // An empty string leaves nothing after the colon, and a whole double keeps its .0 so that
        // it can be told from an integer.
        QCOMPARE(toText(Inner{}), QStringLiteral("Inner(label: , ratio: 1.0)"));
    }

    void doubleText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("whole") << 3.0 << QStringLiteral("3.0");
        QTest::newRow("fraction") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("negative") << -2.5 << QStringLiteral("-2.5");
        QTest::newRow("large") << 1e21 << QStringLiteral("1e+21");
    }
    void doubleText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(toText(value), text);
    }

    void jsonKeysInDeclarationOrder() {
        const QString text = serializeJsonText(toJson(sample()));
        // The large integer is written as a bare number, and an empty optional as null instead of
        // being left out.
        QVERIFY(
            text.startsWith(QStringLiteral("{\"id\":130000000000000123,\"name\":\"home\",\"note\":null,")));
        QVERIFY(text.contains(QStringLiteral("\"hosts\":{\"z.lan\":\"10.0.0.1\",\"a.lan\":\"10.0.0.2\"}")));
        QVERIFY(text.endsWith(QStringLiteral("\"when\":null,\"mixed-port\":7890}")));
    }

    void int64RoundTrip() {
        const Sample original = sample();
        const auto back = fromJson<Sample>(parseJson(serializeJson(toJson(original))));
        QCOMPARE(back.id, qint64(130000000000000123));
        // This also shows that JSON carries the real secret: had the mask been written, the value
        // read back would differ.
        QVERIFY(back == original);
        QCOMPARE(hashOf(back), hashOf(original));
    }

    void missingAndNullTakeDefaults() {
        // A null in a field with a default acts like a missing key: mode stays rule and port stays
        // 7890.
        const auto read =
            fromJson<Sample>(parseJson(QStringLiteral(R"({"name":"n","mode":null,"mixed-port":null})")));
        QCOMPARE(read.mode, Mode::rule);
        QCOMPARE(read.port, 7890);
        QVERIFY(!read.note.has_value());
    }

    void strictReaderFails_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("missing required") << QStringLiteral("{}") << QStringLiteral("Sample.name");
        // "port" is not a key this record knows and is passed over; the field is read from
        // "mixed-port", and the error names that key.
        QTest::newRow("wrong type") << QStringLiteral(R"({"name":"n","port":1,"mixed-port":"x"})")
                                    << QStringLiteral("Sample.mixed-port");
        // The message names the record that directly holds the field, Inner, and not the path from
        // the outer one.
        QTest::newRow("nested wrong type")
            << QStringLiteral(R"({"name":"n","inner":{"ratio":"x"}})") << QStringLiteral("Inner.ratio");
        QTest::newRow("not an object") << QStringLiteral("[]") << QStringLiteral("expected object");
    }
    void strictReaderFails() {
        QFETCH(QString, json);
        QFETCH(QString, fragment);
        try {
            fromJson<Sample>(parseJson(json));
            QFAIL("expected a JsonError");
        } catch (const JsonError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(fragment), error.what());
        }
    }

    void collectionsCompareAsSets() {
        Sample a = sample();
        Sample b = sample();
        // The same pairs in the opposite order: this map and the set keep insertion order for
        // output but ignore it when compared.
        b.hosts = {{QStringLiteral("a.lan"), QStringLiteral("10.0.0.2")},
                   {QStringLiteral("z.lan"), QStringLiteral("10.0.0.1")}};
        b.tags = {QStringLiteral("b"), QStringLiteral("a")};
        QVERIFY(a == b);
        // Equal values must hash alike, so the hash may not depend on insertion order either.
        QCOMPARE(hashOf(a), hashOf(b));
        // In a list the order is part of the value.
        b.numbers = {2, 1};
        QVERIFY(!(a == b));
        b = sample();
        b.secret = QStringLiteral("other");
        QVERIFY2(!(a == b), "masked fields still take part in equality");
    }

    void dateTimeMicrosecondsRoundTrip() {
        const auto moment = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'123'456);
        const QString iso = moment.toIso8601();
        // The text ends right after the digits, with no zone mark, since this moment is in local
        // time.
        QVERIFY2(iso.endsWith(QStringLiteral(".123456")), qPrintable(iso));
        QCOMPARE(DateTime::parse(iso), moment);
        const auto whole = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000);
        // With no microseconds left over, three decimals are written instead of six.
        QVERIFY(whole.toIso8601().endsWith(QStringLiteral(".000")));
        QCOMPARE(DateTime::parse(whole.toIso8601()), whole);
        const auto utc = DateTime::parse(u"2024-01-02T03:04:05.000007Z");
        QVERIFY(utc.isUtc());
        // A time read with Z stays UTC and is written with Z again; the 7 microseconds keep their
        // leading zeros.
        QCOMPARE(utc.toIso8601(), QStringLiteral("2024-01-02T03:04:05.000007Z"));
        // 05:04:05 at two hours ahead of UTC is 03:04:05 in UTC, so both texts name one moment.
        QCOMPARE(DateTime::parse(u"2024-01-02T05:04:05+02:00").microsecondsSinceEpoch(),
                 DateTime::parse(u"2024-01-02T03:04:05Z").microsecondsSinceEpoch());
        // A month of 13 fails as plain words do: tryParse answers with an empty optional instead
        // of rolling over into the next year.
        QVERIFY(!DateTime::tryParse(u"2024-13-40").has_value());
        QVERIFY(!DateTime::tryParse(u"yesterday").has_value());
    }

    void integersCutRealNumbers_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("fraction") << QStringLiteral("7890.9") << qint64(7890);
        // The fraction is cut towards zero, so -1.5 gives -1 and not -2.
        QTest::newRow("negative fraction") << QStringLiteral("-1.5") << qint64(-1);
        QTest::newRow("whole real") << QStringLiteral("3.0") << qint64(3);
        QTest::newRow("large id") << QStringLiteral("130000000000000123") << qint64(130000000000000123);
    }
    void integersCutRealNumbers() {
        QFETCH(QString, json);
        QFETCH(qint64, expected);
        QCOMPARE(fromJson<qint64>(parseJson(json)), expected);
    }

    void integersRefuseInexactReals_data() {
        QTest::addColumn<QString>("json");
        // Above 2^53 doubles no longer hold every integer, so a real number of this size is
        // refused although it would fit 64 bits.
        QTest::newRow("beyond 2^53") << QStringLiteral("1.3e17");
        // 3000000000 is fine for 64 bits but exceeds the int maximum of 2147483647, so the second
        // read is the one that fails.
        QTest::newRow("out of int range") << QStringLiteral("3e9");
    }
    void integersRefuseInexactReals() {
        QFETCH(QString, json);
        // The sum makes both reads part of one expression, and an error from either satisfies the
        // test.
        QVERIFY_THROWS_EXCEPTION(
            JsonError, static_cast<void>(fromJson<qint64>(parseJson(json)) + fromJson<int>(parseJson(json))));
    }

    void fieldReaderAndWriter() {
        const auto read = fromJson<Tuned>(parseJson(QStringLiteral(R"({"on":"sometimes","level":2})")));
        QVERIFY(read.on);
        QCOMPARE(read.level, 2);
        QVERIFY(!fromJson<Tuned>(parseJson(QStringLiteral(R"({"on":"off"})"))).on);
        QVERIFY2(fromJson<Tuned>(parseJson(QStringLiteral(R"({"on":null})"))).on, "null keeps the default");
        // A default Tuned shows the custom writer at work: level 1 comes out as the string "1",
        // and an empty map as an empty object.
        QCOMPARE(serializeJsonText(toJson(Tuned{})), QStringLiteral(R"({"on":true,"level":"1","order":{}})"));
    }

    void orderSensitiveMap() {
        Tuned a;
        a.order = {{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}};
        Tuned b;
        b.order = {{QStringLiteral("y"), 2}, {QStringLiteral("x"), 1}};
        // The same pairs in another order are unequal here, unlike in the map that Sample uses.
        QVERIFY(!(a == b));
        b.order = a.order;
        QVERIFY(a == b);
        QCOMPARE(hashOf(a), hashOf(b));
    }

    void readOrFallback_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("readable") << QStringLiteral(R"({"label":"y","ratio":2})") << false;
        // One bad field discards the whole object: the readable label "y" is not merged into the
        // fallback.
        QTest::newRow("wrong type inside") << QStringLiteral(R"({"label":"y","ratio":"2"})") << true;
        QTest::newRow("not an object") << QStringLiteral(R"("y")") << true;
        QTest::newRow("null") << QStringLiteral("null") << true;
    }
    void readOrFallback() {
        QFETCH(QString, json);
        QFETCH(bool, fallback);
        const Inner backup{QStringLiteral("backup"), 9.0};
        // The strict reader would throw on the bad rows; this one returns the given backup, so the
        // caller needs no handler.
        const Inner read = recordFromJsonOr<Inner>(parseJson(json), backup);
        QCOMPARE(read == backup, fallback);
        if (!fallback) {
            QCOMPARE(read.label, QStringLiteral("y"));
        }
    }

    void objectSectionMustBeAnObject() {
        // A number is refused before the repair function gets a say. The extra parentheses keep
        // the macro from splitting its arguments at the template comma.
        QVERIFY_THROWS_EXCEPTION(JsonError,
                                 (readObjectSection<Inner, &repairedInner>(parseJson(QStringLiteral("1")))));
        // This value is an object, so it reaches the repair function, which answers the wrong
        // ratio type with a default Inner.
        const Inner repaired =
            readObjectSection<Inner, &repairedInner>(parseJson(QStringLiteral(R"({"ratio":"x"})")));
        QVERIFY(repaired == Inner{});
    }

    void durationText() {
        // 3723.5 seconds are 1 hour, 2 minutes and 3.5 seconds; hours are not padded, and the
        // fraction has six digits.
        QCOMPARE(toText(std::chrono::microseconds(3'723'500'000)), QStringLiteral("1:02:03.500000"));
    }
};

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
