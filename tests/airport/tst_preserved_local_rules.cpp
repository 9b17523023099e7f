// The payload that keeps local rules from a sign-out to the next sign-in: written in its fixed member
// order with exact 64-bit ids, and read back leniently where a field allows it and not at all where
// the payload's shape is wrong.

#include "airport/preserved_local_rules.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"

#include <QTest>

using namespace nelmo;

// Checks the payload in both directions: the encoder against one exact text, and the parser
// against that same text and against odd or broken ones. Comparing whole texts pins the order of
// the members, and toText shows every field that was read in a single comparison. A payload that
// cannot be read gives no value at all and one warning, not a part of the rules.
class TestPreservedLocalRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenInMemberOrderWithExactIds() {
        const PreservedLocalRules preserved{
            .rules = {{9007199254740993, QStringLiteral("DOMAIN,a.com,DIRECT"), QStringLiteral("a1")},
                      {5, QStringLiteral("MATCH,Proxy"), std::nullopt}},
            .overwriteType = OverwriteType::script,
            .scriptId = 7};
        const QString text = encodePreservedLocalRules(preserved);
        // A rule without an order is written with an explicit null, the member is not left out.
        QCOMPARE(text,
                 QString::fromUtf8(test::q("{'rules':[{'id':9007199254740993,'value':'DOMAIN,a.com,DIRECT',"
                                           "'order':'a1'},{'id':5,'value':'MATCH,Proxy','order':null}],"
                                           "'overwriteType':'script','scriptId':7}")));
        QCOMPARE(parsePreservedLocalRules(text), preserved);
    }

    void readBack_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("read");
        QTest::newRow("empty object")
            << QByteArray("{}")
            << "PreservedLocalRules(rules: [], overwriteType: OverwriteType.standard, "
               "scriptId: null)";
        // 7.9 becomes 7, so the fraction is dropped and not rounded. A type that is a text but
        // unknown falls back to standard.
        QTest::newRow("unknown type, real script id cut")
            << QByteArray("{'overwriteType':'weird','scriptId':7.9}")
            << "PreservedLocalRules(rules: [], overwriteType: OverwriteType.standard, scriptId: 7)";
        QTest::newRow("script id as text is none")
            << QByteArray("{'overwriteType':'script','scriptId':'7'}")
            << "PreservedLocalRules(rules: [], overwriteType: OverwriteType.script, scriptId: null)";
        QTest::newRow("rule id as a real is cut")
            << QByteArray("{'rules':[{'id':3.5,'value':'MATCH,DIRECT'}]}")
            << "PreservedLocalRules(rules: [Rule(id: 3, value: MATCH,DIRECT, order: null)], overwriteType: "
               "OverwriteType.standard, scriptId: null)";
        // From here on the shape itself is wrong, and one bad member or rule discards the whole
        // payload.
        QTest::newRow("type not a text") << QByteArray("{'overwriteType':1}") << "(none)";
        QTest::newRow("rule not an object") << QByteArray("{'rules':[5]}") << "(none)";
        QTest::newRow("rule without value") << QByteArray("{'rules':[{'id':1}]}") << "(none)";
        QTest::newRow("not an object") << QByteArray("[]") << "(none)";
        QTest::newRow("not JSON") << QByteArray("rules") << "(none)";
    }
    void readBack() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, read);
        test::LogCapture log;
        const std::optional<PreservedLocalRules> parsed =
            parsePreservedLocalRules(QString::fromUtf8(test::q(payload.constData())));
        QCOMPARE(parsed ? toText(*parsed) : QStringLiteral("(none)"), read);
        // A field that was read leniently is no reason for a warning; only a discarded payload
        // leaves one, and exactly one.
        QCOMPARE(log.lines(LogLevel::warning)
                     .filter(QStringLiteral("parseAirportPreservedLocalRulesSnap: "))
                     .size(),
                 parsed ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestPreservedLocalRules)
#include "tst_preserved_local_rules.moc"
