/*
 * Checks how three records exchanged with the core read, write and print: the update parameters, a
 * delay measurement and an external provider. Readers take a parsed JSON value and throw JsonError
 * when a required field is absent or has the wrong type, while optional fields may be null or
 * absent. Whole numbers are cut from fractions, but text is not accepted as a number. Written
 * forms are compared as exact text or read back and compared with the record.
 */
#include "models/core/delay.h"
#include "models/core/external_provider.h"
#include "models/core/update_params.h"

#include <QTest>

using namespace nelmo;

class TestCoreRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Four fields are set and the rest of the expected text shows the defaults, so changing a
    // default or the order of the keys fails here.
    void updateParamsJson() {
        UpdateParams params;
        params.tun.enable = true;
        params.mixedPort = 7899;
        // The closed controller is written as an empty string, not left out. Opening it further
        // down writes the local address with its port instead.
        params.externalController = ExternalControllerStatus::close;
        params.findProcessMode = FindProcessMode::off;
        QCOMPARE(serializeJsonText(toJson(params)),
                 QStringLiteral(
                     R"({"tun":{"enable":true,"device":"NELMO","auto-route":false,"stack":"mixed",)"
                     R"("dns-hijack":["any:53"],"route-address":[]},"mixed-port":7899,"allow-lan":false,)"
                     R"("find-process-mode":"off","mode":"rule","log-level":"error","ipv6":false,)"
                     R"("tcp-concurrent":true,"external-controller":"","unified-delay":true})"));
        params.externalController = ExternalControllerStatus::open;
        QVERIFY(serializeJsonText(toJson(params))
                    .contains(QStringLiteral(R"("external-controller":"127.0.0.1:9090")")));
        // The controller is open at this point, so the round trip also shows that the address is
        // read back as the open state.
        QVERIFY(fromJson<UpdateParams>(toJson(params)) == params);
    }

    // A default record is checked only at both ends of its text: the nested tun record opens it,
    // and the controller prints as its enum name, not as the empty string used in JSON.
    void updateParamsTextAndEquality() {
        UpdateParams params;
        QVERIFY(toText(params).startsWith(QStringLiteral("UpdateParams(tun: Tun(enable: false, ")));
        QVERIFY(toText(params).endsWith(
            QStringLiteral("externalController: ExternalControllerStatus.close, unifiedDelay: true)")));
        UpdateParams other = params;
        // Changes a list inside the nested record, so equality has to go down to the entries of
        // dnsHijack.
        other.tun.dnsHijack.append(QStringLiteral("tcp://any:53"));
        QVERIFY(!(other == params));
    }

    void delayReads_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("whole") << QStringLiteral(R"({"name":"a","url":"u","value":120})")
                               << std::optional<int>(120);
        // The fraction is cut, not rounded: 12.7 gives 12.
        QTest::newRow("fraction cut")
            << QStringLiteral(R"({"name":"a","url":"u","value":12.7})") << std::optional<int>(12);
        // A negative figure is kept as a value. It stays distinct from null or an absent key,
        // which both read as no value.
        QTest::newRow("failed") << QStringLiteral(R"({"name":"a","url":"u","value":-1})")
                                << std::optional<int>(-1);
        QTest::newRow("null") << QStringLiteral(R"({"name":"a","url":"u","value":null})")
                              << std::optional<int>();
        QTest::newRow("missing") << QStringLiteral(R"({"name":"a","url":"u"})") << std::optional<int>();
    }
    void delayReads() {
        QFETCH(QString, json);
        QFETCH(std::optional<int>, value);
        const auto delay = fromJson<Delay>(parseJson(json));
        QCOMPARE(delay.name, QStringLiteral("a"));
        QCOMPARE(delay.value, value);
    }

    // Name and url are required, unlike value. A value given as the text "1" is refused instead of
    // being converted.
    void delayFails_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("no name") << QStringLiteral(R"({"url":"u","value":1})");
        QTest::newRow("no url") << QStringLiteral(R"({"name":"a","value":1})");
        QTest::newRow("value as text") << QStringLiteral(R"({"name":"a","url":"u","value":"1"})");
    }
    void delayFails() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonError, fromJson<Delay>(parseJson(json)));
    }

    // An empty value is written as an explicit null, so the key is present in the output even
    // though the reader could do without it.
    void delayWrites() {
        const Delay delay{QStringLiteral("a"), QStringLiteral("u"), std::nullopt};
        QCOMPARE(serializeJsonText(toJson(delay)), QStringLiteral(R"({"name":"a","url":"u","value":null})"));
        QCOMPARE(toText(delay), QStringLiteral("Delay(name: a, url: u, value: null)"));
    }

    // The subscription column is a piece of JSON with its own leading comma, put in before the
    // closing brace. An empty piece leaves the key out altogether.
    void providerReads_data() {
        QTest::addColumn<QString>("subscription");
        QTest::addColumn<std::optional<SubscriptionInfo>>("expected");
        QTest::newRow("no subscription info") << QString() << std::optional<SubscriptionInfo>();
        QTest::newRow("null subscription info")
            << QStringLiteral(R"(,"subscription-info":null)") << std::optional<SubscriptionInfo>();
        // Download 2.9 is cut to 2, while the absent Total and the null Expire keep the defaults
        // of the record. Missing figures therefore do not void the whole subscription info.
        QTest::newRow("without total")
            << QStringLiteral(R"(,"subscription-info":{"Upload":1,"Download":2.9,"Expire":null})")
            << std::optional<SubscriptionInfo>(SubscriptionInfo{.upload = 1, .download = 2});
        QTest::newRow("all figures")
            << QStringLiteral(
                   R"(,"subscription-info":{"Upload":1,"Download":2,"Total":30,"Expire":1700000000})")
            << std::optional<SubscriptionInfo>(
                   SubscriptionInfo{.upload = 1, .download = 2, .total = 30, .expire = 1700000000});
    }
    void providerReads() {
        QFETCH(QString, subscription);
        QFETCH(std::optional<SubscriptionInfo>, expected);
        // The surrounding fields are the same for each row: a count of 3.7, which must read as 3,
        // and no path, which must stay empty.
        const auto provider = fromJson<ExternalProvider>(
            parseJson(QStringLiteral(R"({"name":"p","type":"Proxy","count":3.7,"vehicle-type":"HTTP",)"
                                     R"("update-at":"2024-01-02T03:04:05.000Z"%1})")
                          .arg(subscription)));
        QCOMPARE(provider.count, 3);
        QVERIFY(!provider.path);
        // The milliseconds are zero, so both spellings name the same moment and must compare
        // equal.
        QCOMPARE(provider.updateAt, DateTime::parse(u"2024-01-02T03:04:05Z"));
        // The provider's text is given as the message, so a failing row shows what was actually
        // read.
        QVERIFY2(provider.subscriptionInfo == expected, qPrintable(toText(provider)));
    }

    void providerFails_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("no name") << QStringLiteral(
            R"({"type":"t","count":1,"vehicle-type":"v","update-at":"2024-01-02"})");
        QTest::newRow("no count") << QStringLiteral(
            R"({"name":"n","type":"t","vehicle-type":"v","update-at":"2024-01-02"})");
        QTest::newRow("no update time")
            << QStringLiteral(R"({"name":"n","type":"t","count":1,"vehicle-type":"v"})");
        QTest::newRow("bad update time")
            << QStringLiteral(R"({"name":"n","type":"t","count":1,"vehicle-type":"v","update-at":"soon"})");
        // One bad figure inside the subscription info refuses the whole provider. A list in place
        // of the info does the same, although null there is accepted.
        QTest::newRow("figure as text") << QStringLiteral(
            R"({"name":"n","type":"t","count":1,"vehicle-type":"v","update-at":"2024-01-02","subscription-info":{"Total":"1"}})");
        QTest::newRow("info as list") << QStringLiteral(
            R"({"name":"n","type":"t","count":1,"vehicle-type":"v","update-at":"2024-01-02","subscription-info":[]})");
    }
    void providerFails() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonError, fromJson<ExternalProvider>(parseJson(json)));
    }

    // Download and expire are left unset and must be written as 0, which reads back to an equal
    // record. The update time ends in 123456 microseconds, so a written form cut to milliseconds
    // would break the final comparison.
    void providerRoundTrip() {
        const ExternalProvider provider{QStringLiteral("rules"),
                                        QStringLiteral("Rule"),
                                        QStringLiteral("./providers/rules.yaml"),
                                        120,
                                        SubscriptionInfo{.upload = 5, .total = 1000},
                                        QStringLiteral("HTTP"),
                                        DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'123'456, true)};
        const QString written = serializeJsonText(toJson(provider));
        QVERIFY2(written.contains(QStringLiteral(
                     R"("subscription-info":{"Upload":5,"Download":0,"Total":1000,"Expire":0})")),
                 qPrintable(written));
        QVERIFY(fromJson<ExternalProvider>(parseJson(written)) == provider);
        QVERIFY(toText(provider).startsWith(QStringLiteral("ExternalProvider(name: rules, type: Rule, ")));
    }
};

// Runs the tests without a display; the moc file follows because the test class lives in this
// source file.
QTEST_GUILESS_MAIN(TestCoreRecords)
#include "tst_core_records.moc"
