// The contract between the application and any core program: every action the application sends,
// over a real unix socket, with the shape of each reply and of the pushed events. It runs against the
// stand-in by default; NELMO_CORE_UNDER_TEST names another core.

#include "models/core/core_params.h"
#include "models/core/delay.h"
#include "models/core/external_provider.h"
#include "models/core/proxies_data.h"
#include "models/core/update_params.h"
#include "models/group.h"
#include "models/log.h"
#include "models/tracker_info.h"
#include "models/traffic.h"
#include "support/core_peer.h"
#include "support/free_port.h"
#include "support/json_text.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

// Sent to the core twice, as the test URL of setupConfig and of asyncTestDelay. getProxies expects
// it back as the testUrl of "Auto", and the delay reply must repeat it.
const QString kTestUrl = QStringLiteral("http://cp.example/generate_204");

// Some actions answer with JSON packed inside a JSON string, so the data has to be parsed a second
// time. Data that is not a string throws JsonError naming the kind that came instead.
json::value textContent(const ActionResult& reply) {
    if (!reply.data.is_string()) {
        throw JsonError("reply data is no JSON text: " + std::string(jsonKindName(reply.data)));
    }
    return parseJson(std::string_view(reply.data.get_string()));
}

// Tells a group from a plain proxy by whether GroupType knows the stored name. A type that is no
// string counts as no group.
bool isGroupType(const json::value& type) {
    return type.is_string() && tryFromStored<GroupType>(text(type)).has_value();
}

// An HTTP origin on 127.0.0.1 that holds its answer until told, so a proxied connection stays open
// while the test looks at it.
class HeldOrigin : public QObject {
public:
    // Port 0 lets the system pick a free port. Listening starts in the constructor, so port() is
    // valid as soon as the object exists.
    HeldOrigin() {
        m_server.listen(QHostAddress::LocalHost, 0);
        // A newer connection replaces m_client, so the origin serves one client per object. The
        // request is appended piece by piece because TCP may deliver it in several reads.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QTcpSocket::readyRead, this, [this] { m_request += m_client->readAll(); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // The blank line ends the header section, and since a GET carries no body the request is then
    // complete.
    bool hasRequest() const { return m_request.contains("\r\n\r\n"); }
    const QByteArray& request() const { return m_request; }
    // Call it only once hasRequest() holds, because m_client is null until a connection is
    // accepted. disconnectFromHost() lets the written bytes go out before it closes, so the body
    // is not cut off.
    void answer(const QByteArray& body) {
        m_client->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body);
        m_client->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    // Owned by m_server, which is the parent of the sockets it hands out.
    QTcpSocket* m_client = nullptr;
    QByteArray m_request;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and they all talk to one core process, so
// state carries over. For example, setupConfig selects "jp-02", getProxies reads that choice back,
// changeProxy moves it to "hk-01" and stopLog returns it to "jp-02". Moving a slot can break the
// ones after it.
class TestCoreContract : public QObject {
    Q_OBJECT

    TempHome m_temp;
    // The directory handed to the core as its home by initClash. The profiles, providers and
    // config.yaml that the tests name all lie below it.
    QString m_home;
    // One free port shared by config.yaml, updateParams() and the curl command, which must agree
    // for the proxied requests to reach the core.
    quint16 m_port = 0;
    std::unique_ptr<CorePeer> m_core;

    // Turns a missing reply into an exception naming the method, so callers can use the result
    // unchecked. A reply with an error code is returned like any other, which getConfigError
    // depends on.
    ActionResult call(ActionMethod method, const json::value& data = nullptr, int timeoutMs = 10000) {
        const auto reply = m_core->request(method, data, timeoutMs);
        if (!reply) {
            throw std::runtime_error("no reply to " + toStored(method).toStdString());
        }
        return *reply;
    }

    // For actions that answer with a message. With setupConfig, updateConfig, deleteFile and
    // validateConfig an empty text stands for success.
    QString callText(ActionMethod method, const json::value& data = nullptr) {
        const ActionResult reply = call(method, data);
        if (!reply.data.is_string()) {
            throw JsonError("reply to " + toStored(method).toStdString() + " is no text");
        }
        return text(reply.data);
    }

    // The decoded ProxiesData is dropped, as decoding serves only to check the shape. The raw
    // object is returned so that tests can look at the keys as the core wrote them.
    json::object proxies() {
        const ActionResult reply = call(ActionMethod::getProxies);
        fromJson<ProxiesData>(reply.data);
        return reply.data.get_object().at("proxies").get_object();
    }

    // Repeats m_port, so that applying these parameters leaves the listener on the port curl is
    // told to use.
    UpdateParams updateParams() const {
        UpdateParams params;
        params.mixedPort = m_port;
        params.logLevel = LogLevel::info;
        return params;
    }

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips the whole class, so a build without a core program reports
        // no failures.
        if (!QFileInfo(CorePeer::corePath()).isExecutable()) {
            QSKIP("no core program to test (build with NELMO_BUILD_STANDIN_CORE)");
        }
        m_home = m_temp.filePath(QStringLiteral("home"));
        m_port = freePort();
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/profiles")));
        QVERIFY(QDir().mkpath(m_home + QStringLiteral("/providers")));
        // This copy keeps the port written in the profile, 7890, and getConfig checks for that
        // number. Only config.yaml below receives the free port.
        QVERIFY(QFile::copy(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"),
                            m_home + QStringLiteral("/profiles/1.yaml")));
        QVERIFY(QFile::copy(QStringLiteral(NELMO_TEST_DATA_DIR "/core/providers/extra.yaml"),
                            m_home + QStringLiteral("/providers/extra.yaml")));
        QFile profile(m_home + QStringLiteral("/profiles/1.yaml"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QFile config(m_home + QStringLiteral("/config.yaml"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The replacement looks for the exact text "mixed-port: 7890". If the test profile were
        // written differently, nothing would be replaced and no error raised.
        config.write(
            profile.readAll().replace("mixed-port: 7890", "mixed-port: " + QByteArray::number(m_port)));
        // Closing flushes the buffered text to disk before the core starts and can read the file.
        config.close();
        m_core = std::make_unique<CorePeer>();
        QVERIFY(m_core->start());
    }

    // Lets go of the peer while the temporary home still exists. After a skipped start the pointer
    // is null and this does nothing.
    void cleanupTestCase() { m_core.reset(); }

    void initialisation() {
        // Before initClash only the type of the answer is checked. After it the value must be
        // true.
        QVERIFY(call(ActionMethod::getIsInit).data.is_bool());
        const auto init = call(ActionMethod::initClash, encodedParams(InitParams{m_home, 0}));
        QCOMPARE(init.data, json::value(true));
        QCOMPARE(init.code, ResultType::success);
        QCOMPARE(call(ActionMethod::getIsInit).data, json::value(true));
        QVERIFY(call(ActionMethod::forceGc).data.is_bool());
    }

    // Empty content stands for the copied profile, and "<missing>" for a path at which no file is
    // written.
    void validateConfig_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("valid");
        QTest::newRow("profile") << QString() << true;
        QTest::newRow("syntax error") << QStringLiteral("proxies: [a, b\nrules: {") << false;
        QTest::newRow("list at the top") << QStringLiteral("- a\n- b\n") << false;
        QTest::newRow("missing file") << QStringLiteral("<missing>") << false;
    }
    void validateConfig() {
        QFETCH(QString, content);
        QFETCH(bool, valid);
        QString path = m_home + QStringLiteral("/profiles/1.yaml");
        if (!content.isEmpty()) {
            path = m_temp.filePath(QStringLiteral("candidate.yaml"));
            // The rows share one path, so the file of the row before must go. Otherwise "missing
            // file" would find the text that "list at the top" left behind.
            QFile::remove(path);
            if (content != u"<missing>") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content.toUtf8());
            }
        }
        // Validity is read from the text alone: empty means valid, anything else is an error
        // message whose wording is not compared.
        const QString error = callText(ActionMethod::validateConfig, toJsonString(path));
        QCOMPARE(error.isEmpty(), valid);
    }

    void getConfig() {
        const auto reply =
            call(ActionMethod::getConfig, toJsonString(m_home + QStringLiteral("/profiles/1.yaml")));
        QCOMPARE(reply.code, ResultType::success);
        QVERIFY(reply.data.is_object());
        const json::object& config = reply.data.get_object();
        // The core returns the rules under the key "rule", and the facade renames them to "rules"
        // on its side. A core that already used "rules" would break this contract.
        QVERIFY2(!config.contains("rules"), "the rules come back under \"rule\"");
        QCOMPARE(config.at("rule").get_array().size(), std::size_t(4));
        QCOMPARE(config.at("mixed-port"), json::value(7890));
        const json::array& proxyList = config.at("proxies").get_array();
        const json::object& first = proxyList.at(0).get_object();
        QCOMPARE(first.at("port"), json::value(8388));
        // Scalars that a YAML reader could turn into another type must keep theirs. "0123" stays
        // text with its leading zero, and further down "yes" and "on" must not become booleans,
        // whereas udp is a real one.
        QCOMPARE(first.at("password"), json::value("0123"));
        QCOMPARE(first.at("udp"), json::value(true));
        QCOMPARE(first.at("cipher"), json::value("aes-128-gcm"));
        const json::object& third = proxyList.at(2).get_object();
        QCOMPARE(third.at("password"), json::value("yes"));
        QCOMPARE(third.at("sni"), json::value("on"));
    }

    void getConfigError() {
        const auto reply =
            call(ActionMethod::getConfig, toJsonString(m_home + QStringLiteral("/profiles/none.yaml")));
        // A failed getConfig still gets a reply: the code says error, and the data holds a message
        // instead of the configuration object.
        QCOMPARE(reply.code, ResultType::error);
        QVERIFY(reply.data.is_string());
        QVERIFY(!text(reply.data).isEmpty());
    }

    void setupConfig() {
        // Selects "jp-02" in the group "Proxy". getProxies finds it again as that group's "now".
        SetupParams params{{{QStringLiteral("Proxy"), QStringLiteral("jp-02")}}, kTestUrl};
        QCOMPARE(callText(ActionMethod::setupConfig, encodedParams(params)), QString());
    }

    void getProxies() {
        const auto reply = call(ActionMethod::getProxies);
        const auto data = fromJson<ProxiesData>(reply.data);
        QStringList groups;
        for (const auto& name : data.all) {
            // A name in the ordered list must also be a key of the proxy map, and its entry must
            // carry the same name.
            const json::object* entry = data.proxies.find(name);
            QVERIFY2(entry, qPrintable(name));
            QCOMPARE(text(entry->at("name")), name);
            QVERIFY(entry->at("type").is_string());
            // Plain proxies have no member list to follow, so only groups go on to the check of
            // their members.
            if (!isGroupType(entry->at("type"))) {
                continue;
            }
            groups.append(name);
            // A member that is missing from the map would leave the application with a name it
            // cannot look up.
            for (const auto& member : entry->at("all").get_array()) {
                QVERIFY2(data.proxies.contains(text(member)),
                         qPrintable(name + QStringLiteral(" lists ") + text(member)));
            }
        }
        // These groups must be present, though others may be too. The lookups below dereference
        // what they find and therefore need this check first.
        for (const auto& name : {"Proxy", "Auto", "Backup", "Balance", "Extra", "GLOBAL"}) {
            QVERIFY2(groups.contains(QLatin1String(name)), name);
        }
        const auto group = [&](const char* name) { return *data.proxies.find(QLatin1String(name)); };
        QCOMPARE(text(group("Proxy").at("type")), QStringLiteral("Selector"));
        QCOMPARE(text(group("Auto").at("type")), QStringLiteral("URLTest"));
        QCOMPARE(text(group("Backup").at("type")), QStringLiteral("Fallback"));
        QCOMPARE(text(group("Balance").at("type")), QStringLiteral("LoadBalance"));
        // This is the selection made by setupConfig, so that slot has to run before this one.
        QCOMPARE(text(group("Proxy").at("now")), QStringLiteral("jp-02"));
        QCOMPARE(group("Balance").at("hidden"), json::value(true));
        QCOMPARE(text(group("Auto").at("testUrl")), kTestUrl);
        const json::array& extra = group("Extra").at("all").get_array();
        QVERIFY(std::find(extra.begin(), extra.end(), json::value("extra-01")) != extra.end());
    }

    void changeProxy() {
        // The reply has only to be some text. Whether the change took effect is seen by fetching
        // the proxies again, where "now" must have moved from "jp-02" to "hk-01".
        QVERIFY(call(ActionMethod::changeProxy,
                     encodedParams(ChangeProxyParams{QStringLiteral("Proxy"), QStringLiteral("hk-01")}))
                    .data.is_string());
        QCOMPARE(text(proxies().at("Proxy").get_object().at("now")), QStringLiteral("hk-01"));
    }

    void updateConfig() {
        QCOMPARE(callText(ActionMethod::updateConfig, encodedParams(updateParams())), QString());
    }

    // Both actions take the same boolean argument and answer in the same shape, so one test body
    // covers the rate and the total.
    void traffic_data() {
        QTest::addColumn<ActionMethod>("method");
        QTest::addColumn<bool>("onlyProxy");
        QTest::newRow("rate") << ActionMethod::getTraffic << true;
        QTest::newRow("total") << ActionMethod::getTotalTraffic << false;
    }
    void traffic() {
        QFETCH(ActionMethod, method);
        QFETCH(bool, onlyProxy);
        const json::value traffic = textContent(call(method, onlyProxy));
        QVERIFY(traffic.at("up").is_number());
        QVERIFY(traffic.at("down").is_number());
        // Decoded only to prove that the application's own type accepts the reply; the result is
        // dropped.
        fromJson<Traffic>(traffic);
    }

    void asyncTestDelay() {
        const auto reply = call(
            ActionMethod::asyncTestDelay,
            encodedParams(DelayTestParams{QStringLiteral("hk-01"), DelayTestParams::timeoutMs, kTestUrl}),
            6000);
        // The measured value is left unchecked. What counts is that the reply names the proxy and
        // the URL it was asked about, so that it can be matched to its request.
        const auto delay = fromJson<Delay>(textContent(reply));
        QCOMPARE(delay.name, QStringLiteral("hk-01"));
        QCOMPARE(delay.url, kTestUrl);
    }

    void externalProviders() {
        const json::value list = textContent(call(ActionMethod::getExternalProviders));
        QStringList names;
        for (const auto& provider : list.get_array()) {
            names.append(fromJson<ExternalProvider>(provider).name);
        }
        QVERIFY(names.contains(QStringLiteral("extra")));
        QVERIFY(names.contains(QStringLiteral("ads")));
        QCOMPARE(text(textContent(call(ActionMethod::getExternalProvider, "extra")).at("name")),
                 QStringLiteral("extra"));
        // An unknown provider is answered with an empty text, not with an error or a null. That
        // text is no JSON document, so it is compared directly and not passed through
        // textContent().
        QCOMPARE(call(ActionMethod::getExternalProvider, "unknown").data, json::value(""));
    }

    // Plain curl sends the proxy a GET with the full URL, while --proxytunnel makes it open a
    // CONNECT tunnel first. The origin must see the same request either way.
    void proxiedConnection_data() {
        QTest::addColumn<QStringList>("curlOptions");
        QTest::newRow("absolute URI") << QStringList();
        QTest::newRow("CONNECT tunnel") << QStringList{QStringLiteral("--proxytunnel")};
    }
    void proxiedConnection() {
        QFETCH(QStringList, curlOptions);
        // Logging has to be on before the request is made, because the test ends by waiting for a
        // log event.
        QVERIFY(call(ActionMethod::startLog).id.has_value());
        QCOMPARE(call(ActionMethod::startListener).data, json::value(true));
        // Drops the events of the row before, so that an old log event cannot satisfy the wait
        // below.
        m_core->clearEvents();
        HeldOrigin origin;
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   curlOptions + QStringList{QStringLiteral("-s"), QStringLiteral("--max-time"),
                                             QStringLiteral("20"), QStringLiteral("-x"),
                                             QStringLiteral("http://127.0.0.1:%1").arg(m_port),
                                             QStringLiteral("http://127.0.0.1:%1/hello").arg(origin.port())});
        // From here on the connection is held open, since the origin has the request and has not
        // answered.
        QVERIFY(waitUntil([&] { return origin.hasRequest(); }, 10000));
        // The origin must get the path alone. In the "absolute URI" row this means the core has
        // cut the scheme and host from the request line.
        QVERIFY(origin.request().startsWith("GET /hello HTTP/1.1\r\n"));

        const QString port = QString::number(origin.port());
        // The origin's port was picked by the system for this row, which makes it a good mark for
        // finding our connection among others. The core reports it as text.
        const auto isOurs = [&](const json::value& tracker) {
            return text(tracker.at("metadata").at("destinationPort")) == port;
        };
        const json::value connections = textContent(call(ActionMethod::getConnections));
        const auto& list = connections.at("connections").get_array();
        const auto found = std::find_if(list.begin(), list.end(), isOurs);
        QVERIFY2(found != list.end(), serializeJson(connections).constData());
        for (const char* key : {"id", "start", "rule", "rulePayload"}) {
            QVERIFY2(found->at(key).is_string(), key);
        }
        QVERIFY(DateTime::tryParse(text(found->at("start"))).has_value());
        QVERIFY(found->at("chains").is_array());
        QVERIFY(found->at("upload").is_number());
        // The pushed event carries the same tracker shape as an entry of getConnections, so the
        // same test recognises it.
        QVERIFY(m_core->waitForEvent([&](const CoreEvent& event) {
            return event.type == CoreEventType::request && isOurs(event.data);
        }));

        // Only now may the answer go out. Sent earlier, it could let the connection close before
        // getConnections had listed it.
        origin.answer("hello");
        QVERIFY(waitUntil([&] { return curl.state() == QProcess::NotRunning; }, 10000));
        QCOMPARE(curl.exitCode(), 0);
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("hello"));
        // Asked for after curl has finished, when the answer has passed through the core and the
        // downloaded total must be above zero.
        const json::value total = textContent(call(ActionMethod::getTotalTraffic, false));
        QVERIFY(total.at("down").to_number<double>() > 0);
        const auto log =
            m_core->waitForEvent([](const CoreEvent& event) { return event.type == CoreEventType::log; });
        QVERIFY(log);
        QVERIFY(log->data.is_object());
        Log::fromJson(log->data);
        // Stopped again so that the next row begins with its own startListener.
        QVERIFY(call(ActionMethod::stopListener).data.is_bool());
    }

    void closingConnections_data() {
        QTest::addColumn<ActionMethod>("method");
        QTest::addColumn<QString>("argument");
        QTest::newRow("one") << ActionMethod::closeConnection
                             << QStringLiteral("00000000-0000-0000-0000-000000000000");
        QTest::newRow("all") << ActionMethod::closeConnections << QString();
        QTest::newRow("reset") << ActionMethod::resetConnections << QString();
    }
    void closingConnections() {
        QFETCH(ActionMethod, method);
        QFETCH(QString, argument);
        // An empty argument is sent as null, the form used by the two actions that take no
        // connection id.
        const auto reply =
            call(method, argument.isEmpty() ? json::value(nullptr) : json::value(toJsonString(argument)));
        QVERIFY(reply.data.is_bool());
    }

    void stopLog() {
        call(ActionMethod::stopLog);
        // Cleared after the reply to stopLog, so log events pushed before logging stopped are not
        // counted against it.
        m_core->clearEvents();
        call(ActionMethod::updateConfig, encodedParams(updateParams()));
        call(ActionMethod::changeProxy,
             encodedParams(ChangeProxyParams{QStringLiteral("Proxy"), QStringLiteral("jp-02")}));
        // The absence of an event cannot be waited for, so a fixed time is allowed for any stray
        // log line to arrive after the two actions.
        QTest::qWait(300);
        for (const auto& event : m_core->events()) {
            QVERIFY(event.type != CoreEventType::log);
        }
    }

    // Any reply will do, whatever its data, so this goes to the peer directly and checks only that
    // one came.
    void resetTraffic() { QVERIFY(m_core->request(ActionMethod::resetTraffic).has_value()); }

    void getMemory() {
        bool ok = false;
        // The core gives the number as decimal text. A failed conversion yields 0 and so already
        // fails here.
        QVERIFY(callText(ActionMethod::getMemory).toLongLong(&ok) > 0);
        QVERIFY(ok);
    }

    void updateGeoData() {
        // Any text passes, an error message included, because only the kind of the reply belongs
        // to the contract here.
        QVERIFY(
            call(ActionMethod::updateGeoData,
                 encodedParams(UpdateGeoDataParams{QStringLiteral("MMDB"), QStringLiteral("GEOIP.metadb")}))
                .data.is_string());
    }

    void deleteFile() {
        const QString file = m_home + QStringLiteral("/profiles/orphan.yaml");
        const QString folder = m_home + QStringLiteral("/profiles/providers/9");
        // The folder is made with a subfolder and a file inside, so deleting it must work
        // recursively.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/proxies")));
        for (const QString& path : {file, folder + QStringLiteral("/proxies/a")}) {
            // Opening for writing is enough to create an empty file.
            QFile touch(path);
            QVERIFY(touch.open(QIODevice::WriteOnly));
        }
        QCOMPARE(callText(ActionMethod::deleteFile, toJsonString(file)), QString());
        QCOMPARE(callText(ActionMethod::deleteFile, toJsonString(folder)), QString());
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!QFileInfo::exists(folder));
        // Deleting a file that is already gone counts as success, so a repeated call does no harm.
        QCOMPARE(callText(ActionMethod::deleteFile, toJsonString(file)), QString());
    }

    // Last: the core is gone afterwards.
    void crashEndsTheStream() {
        // Sent without waiting for a reply. The end of the stream and then the end of the process
        // are awaited instead, as exitStatus() describes this run only once the process has
        // stopped.
        m_core->send(ActionMethod::crash);
        QVERIFY(m_core->waitForStreamEnd());
        QVERIFY(waitUntil([&] { return m_core->process().state() == QProcess::NotRunning; }));
        QCOMPARE(m_core->process().exitStatus(), QProcess::CrashExit);
    }
};

QTEST_GUILESS_MAIN(TestCoreContract)
#include "tst_core_contract.moc"
