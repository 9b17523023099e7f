/*
 * Checks the YAML written for JSON values. The exact-form table fixes the text letter by letter
 * and then reads it back, so a form that looks right but means something else fails too. Awkward
 * texts are checked by reading back alone, in several positions of a document. The writer to a
 * device is held against the in-memory encoder, and a described record against the keys of its
 * description.
 */
#include "profile/yaml.h"
#include "support/yaml_read_back.h"

#include <QBuffer>
#include <QTest>

using namespace nelmo;
using nelmo::test::readBackYaml;

// Lets a JSON value be a column of a test table. It has to stand at global scope, before the first
// use as a column.
Q_DECLARE_METATYPE(nelmo::json::value)

namespace {

json::value parse(const char* text) {
    return parseJson(std::string_view(text));
}

struct Port {
    int mixedPort = 7890;
    bool operator==(const Port&) const = default;
    static constexpr auto describe() {
        // The key given here, not the member's name, is what appears in the output.
        return record<Port>("Port", field("mixedPort", &Port::mixedPort).key("mixed-port"));
    }
};

// A map from each key to 1, in the given order.
json::value keysOfOne(std::initializer_list<const char*> keys) {
    json::object out;
    for (const char* key : keys) {
        out[key] = 1;
    }
    return out;
}

} // namespace

class TestYaml : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exactForm_data() {
        QTest::addColumn<json::value>("value");
        QTest::addColumn<QString>("yaml");
        // The key true is quoted because it would read back as a boolean. Text values are quoted
        // even when plain would do, 1.0 keeps its fraction, and texts with line breaks become
        // literal blocks: "|" where one final break is kept, "|-" where there is none.
        QTest::newRow("map of every kind")
            << parse(R"({"true":1,"a":"","b":"x: y","l":[],"m":{},"n":null,"f":1.0,
                         "t":{"enable":true,"dns-hijack":["any:53"]},"s":"l1\nl2\n","s2":"l1\nl2"})")
            << QStringLiteral(
                   "\"true\": 1\na: \"\"\nb: \"x: y\"\nl: []\nm: {}\nn: null\nf: 1.0\nt:\n  enable: true\n"
                   "  dns-hijack:\n    - \"any:53\"\ns: |\n  l1\n  l2\ns2: |-\n  l1\n  l2\n");
        // The first key shares the line of the dash; the following keys are indented by two to
        // line up with it.
        QTest::newRow("list of maps") << parse(R"([{"name":"a","port":1},{"name":"b","all":["x","y"]}])")
                                      << QStringLiteral("- name: \"a\"\n  port: 1\n- name: \"b\"\n  all:\n"
                                                        "    - \"x\"\n    - \"y\"\n");
        QTest::newRow("list of lists")
            << parse(R"([["x","y"],[]])") << QStringLiteral("- - \"x\"\n  - \"y\"\n- []\n");
        QTest::newRow("literal in a list") << parse(R"(["a\nb"])") << QStringLiteral("- |-\n  a\n  b\n");
        QTest::newRow("escapes") << json::value(json::object{{"k", "say \"hi\" \\ there"}})
                                 << QStringLiteral("k: \"say \\\"hi\\\" \\\\ there\"\n");
        QTest::newRow("empty map") << parse("{}") << QStringLiteral("{}\n");
        QTest::newRow("empty list") << parse("[]") << QStringLiteral("[]\n");
        QTest::newRow("scalar") << parse("\"x\"") << QStringLiteral("\"x\"\n");
        QTest::newRow("null") << parse("null") << QStringLiteral("null\n");
        // 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit integer and not exact as a
        // double, so it must be written from an unsigned value.
        QTest::newRow("numbers") << parse(R"({"i":-3,"d":0.5,"big":18446744073709551615,"e":1e21})")
                                 << QStringLiteral("i: -3\nd: 0.5\nbig: 18446744073709551615\ne: 1e+21\n");
        // Keys that would read as null or a number, start with a character YAML gives a meaning
        // to, have a space at an end, or contain ": " or " #" as a separator or a comment would.
        QTest::newRow("keys of the quoting pattern")
            << keysOfOne({"null", "~",  "-", " a",   "a ", "*.x", "&a",  "#c", "|",    "@a",
                          "%a",   "{a", "1", "-1.5", ".5", "- a", "? a", "a:", "a: b", "a #b"})
            << QStringLiteral("\"null\": 1\n\"~\": 1\n\"-\": 1\n\" a\": 1\n\"a \": 1\n\"*.x\": 1\n\"&a\": 1\n"
                              "\"#c\": 1\n\"|\": 1\n\"@a\": 1\n\"%a\": 1\n\"{a\": 1\n\"1\": 1\n\"-1.5\": 1\n"
                              "\".5\": 1\n\"- a\": 1\n\"? a\": 1\n\"a:\": 1\n\"a: b\": 1\n\"a #b\": 1\n");
        QTest::newRow("plain keys stay plain")
            << keysOfOne({"geosite:cn", "+.google.com", "a#b", "1.1.1.1", "mixed-port", "DOMAIN,a.com"})
            << QStringLiteral("geosite:cn: 1\n+.google.com: 1\na#b: 1\n1.1.1.1: 1\nmixed-port: 1\n"
                              "DOMAIN,a.com: 1\n");
        // Older YAML rules read yes, No, ON and off as booleans, 1:20 as base sixty (80), << as a
        // merge, and the last but two as a date. These keys are quoted for such readers; n stays
        // plain.
        QTest::newRow("keys other readers misread")
            << parse(R"({"!x":1,"'q":1,"\"d":1,"`b":1,"yes":1,"No":1,"ON":1,"off":1,"n":1,"0x1F":1,"1e3":1,
                        ".inf":1,"-.Inf":1,".nan":1,"1_000":1,"0o17":1,"1:20":1,"<<":1,"":1,"2024-05-01":1,
                        "a\tb\u0007":1,"line\nbreak":1})")
            << QStringLiteral(
                   "\"!x\": 1\n\"'q\": 1\n\"\\\"d\": 1\n\"`b\": 1\n\"yes\": 1\n\"No\": 1\n\"ON\": 1\n"
                   "\"off\": 1\nn: 1\n\"0x1F\": 1\n\"1e3\": 1\n\".inf\": 1\n\"-.Inf\": 1\n"
                   "\".nan\": 1\n\"1_000\": 1\n\"0o17\": 1\n\"1:20\": 1\n\"<<\": 1\n\"\": 1\n"
                   "\"2024-05-01\": 1\n\"a\\tb\\a\": 1\n\"line\\nbreak\": 1\n");
        // Bell, zero and escape have short forms; 0x7F has none and is written in hex.
        QTest::newRow("control characters in a text") << parse(R"({"k":"a\u0007b\u0000\u001b\u007f\r"})")
                                                      << QStringLiteral("k: \"a\\ab\\0\\e\\x7F\\r\"\n");
        // A plain "|" would keep one final break and drop the other, so "|+" is needed to keep
        // both.
        QTest::newRow("text ending with two breaks")
            << parse(R"({"k":"a\n\n"})") << QStringLiteral("k: |+\n  a\n\n");
        // With nothing but a break in the block, "|" would read back as an empty text.
        QTest::newRow("only a break") << parse(R"({"k":"\n"})") << QStringLiteral("k: |+\n\n");
        // A reader takes the indentation from the first line, which would be three here and
        // swallow the text's own space. The explicit 2 prevents that, and "-" says that no break
        // ends the text.
        QTest::newRow("first line starts with a space")
            << parse(R"({"k":" lead\nx"})") << QStringLiteral("k: |2-\n   lead\n  x\n");
        // The blank line gives no indentation, so a reader would take it from the next one. With
        // the 2 stated, the four spaces before x are two of indentation and two of text.
        QTest::newRow("blank first line before an indented one")
            << parse(R"({"k":"\n  x\n"})") << QStringLiteral("k: |2\n\n    x\n");
        // A reader would take a bare carriage return in a block for a line break, so the text
        // falls back to quotes.
        QTest::newRow("multi-line text with a control character")
            << parse(R"({"k":"a\r\nb"})") << QStringLiteral("k: \"a\\r\\nb\"\n");
    }
    void exactForm() {
        QFETCH(json::value, value);
        QFETCH(QString, yaml);
        const QString written = Yaml::encode(value);
        QCOMPARE(written, yaml);
        // Compared as JSON text, so a changed order of keys shows as well.
        QCOMPARE(serializeJsonText(readBackYaml(written.toStdString())), serializeJsonText(value));
    }

    // Texts that a writer easily gets wrong, as map values, list items and whole documents.
    void textsReadBack_data() {
        QTest::addColumn<QString>("text");
        const QStringList texts{QStringLiteral(""),
                                QStringLiteral("a\n\n"),
                                QStringLiteral("\n\n\n"),
                                QStringLiteral(" lead\nx"),
                                QStringLiteral("  \nx"),
                                QStringLiteral("\n lead"),
                                QStringLiteral("a\n  "),
                                QStringLiteral("a\n\nb\n"),
                                QStringLiteral("tab\tin\nx"),
                                QStringLiteral("\tlead\nx"),
                                QStringLiteral("# not\n- a comment"),
                                QStringLiteral("\u2028sep\u2029x\u0085"),
                                QStringLiteral("bell\u0007"),
                                QStringLiteral("\ufeffbom"),
                                QStringLiteral("ü € 中")};
        for (const QString& text : texts) {
            // Percent-encoding keeps line breaks and control characters out of the row names.
            QTest::newRow(text.toUtf8().toPercentEncoding().constData()) << text;
        }
    }
    void textsReadBack() {
        QFETCH(QString, text);
        const json::value item = toJsonString(text);
        // The same text as a whole document, a list item, a map value, and a value in a map inside
        // a list, since the indentation of a block differs in each.
        for (const json::value& value :
             {item, json::value(json::array{item}), json::value(json::object{{"k", item}}),
              json::value(json::object{{"m", json::array{json::object{{"k", item}}}}})}) {
            const std::string written = Yaml::encodeUtf8(value);
            QCOMPARE(serializeJsonText(readBackYaml(written)), serializeJsonText(value));
        }
    }

    // A document far larger than one piece reaches the device whole and in order, nested blocks and a
    // text with line breaks across the pieces' borders included.
    void writtenToADeviceInPieces() {
        json::array rules;
        json::object proxies;
        for (int i = 0; i < 20'000; ++i) {
            rules.emplace_back(QStringLiteral("DOMAIN-SUFFIX,s%1.example,DIRECT").arg(i).toStdString());
            // Every thousandth note has two lines, which puts 20 literal blocks among the 20,000
            // proxies.
            proxies[QStringLiteral("p%1").arg(i).toStdString()] =
                json::object{{"port", i}, {"note", i % 1000 == 0 ? "two\nlines" : "one line"}};
        }
        const json::value value = json::object{{"proxies", proxies}, {"rules", rules}};
        QBuffer device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        Yaml::write(value, device);
        QCOMPARE(device.data().toStdString(), Yaml::encodeUtf8(value));
        // Guards the test itself: below 655,360 bytes the document might not show what happens
        // between pieces.
        QVERIFY(device.data().size() > 10 * 64 * 1024);
    }

    void recordsAreWrittenAsTheirJson() {
        QCOMPARE(Yaml::encode(Port{}), QStringLiteral("mixed-port: 7890\n"));
    }
};

QTEST_GUILESS_MAIN(TestYaml)
#include "tst_yaml.moc"
