#include "models/core/delay.h"
#include "models/core/update_params.h"

#include <QTest>

using namespace nelmo;

class TestCoreRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void updateParamsJson() {
        UpdateParams params;
        params.tun.enable = true;
        params.mixedPort = 7899;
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
        QVERIFY(fromJson<UpdateParams>(toJson(params)) == params);
    }

    void updateParamsTextAndEquality() {
        UpdateParams params;
        QVERIFY(toText(params).startsWith(QStringLiteral("UpdateParams(tun: Tun(enable: false, ")));
        QVERIFY(toText(params).endsWith(
            QStringLiteral("externalController: ExternalControllerStatus.close, unifiedDelay: true)")));
        UpdateParams other = params;
        other.tun.dnsHijack.append(QStringLiteral("tcp://any:53"));
        QVERIFY(!(other == params));
    }

    void delayReads_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("whole") << QStringLiteral(R"({"name":"a","url":"u","value":120})")
                               << std::optional<int>(120);
        QTest::newRow("fraction cut")
            << QStringLiteral(R"({"name":"a","url":"u","value":12.7})") << std::optional<int>(12);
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

    void delayWrites() {
        const Delay delay{QStringLiteral("a"), QStringLiteral("u"), std::nullopt};
        QCOMPARE(serializeJsonText(toJson(delay)), QStringLiteral(R"({"name":"a","url":"u","value":null})"));
        QCOMPARE(toText(delay), QStringLiteral("Delay(name: a, url: u, value: null)"));
    }
};

QTEST_GUILESS_MAIN(TestCoreRecords)
#include "tst_core_records.moc"
