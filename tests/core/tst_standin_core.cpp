// The stand-in core's own behaviour beyond the protocol contract: its test controls (record file,
// scenario, control socket), its refusals, and its determinism.

#include "models/core/core_params.h"
#include "models/core/update_params.h"
#include "support/core_peer.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/json_quotes.h"
#include "support/json_text.h"
#include "support/standin_record.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <csignal>

using namespace nelmo;
using namespace nelmo::test;

namespace {} // namespace

// Each test starts its own core process with started(), speaks the protocol through CorePeer, and
// steers the process by a scenario file given at the start or by control() while it runs. All
// tests share one temporary directory, and so the same record, scenario and socket paths; they
// can't run side by side.
class TestStandinCore : public QObject {
    Q_OBJECT

    TempHome m_temp;
    // Set once in initTestCase and passed to the core by initClash. It is a directory below
    // m_temp, so the record and the socket lie outside it.
    QString m_home;

    // Builds on the system environment so that the process keeps its usual variables. The scenario
    // variable is added only for a non-empty scenario, which is first written to its file.
    QProcessEnvironment environment(const QByteArray& scenario = {}) const {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NELMO_STANDIN_RECORD"), m_temp.filePath(QStringLiteral("record.jsonl")));
        env.insert(QStringLiteral("NELMO_STANDIN_CONTROL"), m_temp.filePath(QStringLiteral("control.sock")));
        if (!scenario.isEmpty()) {
            const QString path = m_temp.filePath(QStringLiteral("scenario.json"));
            // The file is closed when this block ends, so the whole scenario is on disk before the
            // caller can start the process.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(scenario);
            env.insert(QStringLiteral("NELMO_STANDIN_SCENARIO"), path);
        }
        return env;
    }

    // Gives a running core, or null when it did not start, so every caller checks the pointer
    // before using it. With initialise false no initClash is sent, for tests that need the core
    // before its setup or that may see it exit at once.
    std::unique_ptr<CorePeer> started(const QByteArray& scenario = {}, bool initialise = true) {
        // Lines left by an earlier test's process would otherwise be there when this one's record
        // is read.
        QFile::remove(m_temp.filePath(QStringLiteral("record.jsonl")));
        auto core = std::make_unique<CorePeer>(environment(scenario));
        if (!core->start()) {
            return nullptr;
        }
        if (initialise) {
            core->request(ActionMethod::initClash, encodedParams(InitParams{m_home, 0}));
        }
        return core;
    }

    // Sends one control command and gives the reply line.
    json::value control(const QByteArray& command) {
        QLocalSocket socket;
        const QString path = m_temp.filePath(QStringLiteral("control.sock"));
        // The process may not be listening yet, so connecting is tried again, each attempt waiting
        // up to 100 ms.
        waitUntil([&] {
            socket.connectToServer(path);
            return socket.waitForConnected(100);
        });
        socket.write(command + '\n');
        // Waiting for a full line keeps readLine() from giving part of a reply. Without one in
        // time the result is a JSON null.
        if (!waitUntil([&] { return socket.canReadLine(); })) {
            return nullptr;
        }
        return parseJson(socket.readLine().trimmed());
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QFileInfo(CorePeer::corePath()).isExecutable()) {
            // A skip here, in initTestCase, skips every test of the class.
            QSKIP("the stand-in core is not built");
        }
        m_home = m_temp.filePath(QStringLiteral("home"));
        QFile profile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        // The profile is copied under the name config.yaml into the home that started() hands to
        // the core, where setupConfig finds it.
        QVERIFY(writeFile(m_home + QStringLiteral("/config.yaml"), profile.readAll()));
    }

    void recordsLinesSignalsAndUnexpectedMethods() {
        auto core = started();
        QVERIFY(core);
        QCOMPARE(core->request(ActionMethod::getCountryCode)->data, json::value(""));
        // terminate() sends SIGTERM. An unhandled one would end the process as a crash, so the
        // normal exit with code 0 below shows that the core caught it.
        core->process().terminate();
        QVERIFY(core->waitForStreamEnd());
        QVERIFY(waitUntil([&] { return core->process().state() == QProcess::NotRunning; }));
        QCOMPARE(core->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(core->process().exitCode(), 0);
        // Read only after the process has ended, so the signal's line can be expected as the last
        // one.
        const auto lines = recordedLines(m_temp.filePath(QStringLiteral("record.jsonl")));
        // Two requests were sent, initClash by started() and getCountryCode here; with the notes
        // on the unexpected method and the signal that makes four lines.
        QVERIFY(lines.size() >= 4);
        // The parameter record arrived as a JSON text, byte for byte as sent.
        QVERIFY(lines[0].at("data").is_string());
        QCOMPARE(lines[0].at("method"), json::value("initClash"));
        QVERIFY(lines.contains(parseJson(QByteArray(R"({"unexpectedMethod":"getCountryCode"})"))));
        QCOMPARE(lines.last(), parseJson(QByteArray(R"({"signal":"SIGTERM"})")));
    }

    // Scripts three methods in one scenario: a reply that is replaced once, one that never comes,
    // and one that comes late.
    void scriptedReplies() {
        auto core = started(R"({"overrides": {
            "getIsInit": {"reply": "broken", "code": -1, "times": 1},
            "forceGc": {"noReply": true},
            "getMemory": {"delayMs": 300}}})");
        QVERIFY(core);
        const auto first = core->request(ActionMethod::getIsInit);
        QCOMPARE(first->data, json::value("broken"));
        QCOMPARE(first->code, ResultType::error);
        // "times" is 1, so the second request gets the core's own answer, which is true because
        // started() has initialised it.
        QCOMPARE(core->request(ActionMethod::getIsInit)->data, json::value(true));
        // Silence can only be seen by waiting, so the time limit is a short 500 ms.
        QVERIFY(!core->request(ActionMethod::forceGc, nullptr, 500));
        // A delayed reply is overtaken by a later request.
        const QString slow = core->send(ActionMethod::getMemory);
        const QString fast = core->send(ActionMethod::getIsInit);
        QVERIFY(core->waitForReply(fast));
        // A wait of 0 ms looks only at what has already arrived. The slow request was sent first,
        // so its absence here proves the overtaking.
        QVERIFY(!core->waitForReply(slow, 0));
        QVERIFY(core->waitForReply(slow));
    }

    // Six raw lines go out on connecting, followed by a pushed event. The two well-formed ones
    // differ in their line ends, \r\n and \r, and both must be read as events.
    void malformedLinesOnConnect() {
        auto core = started(q(R"({'rawLinesOnConnect': [
            '{not json', '{\'method\':\'nope\',\'id\':\'\',\'data\':1}',
            '{\'method\':\'message\',\'id\':\'\',\'code\':1,\'data\':{\'type\':\'loaded\',\'data\':\'a\'}}',
            '{\'method\':\'message\',\'data\':{\'type\':\'loaded\',\'data\':\'no id\'}}',
            '{\'method\':\'message\',\'id\':\'\',\'data\':{\'type\':\'loaded\',\'data\':\'crlf\'}}\r\n',
            '{\'method\':\'message\',\'id\':\'\',\'data\':{\'type\':\'loaded\',\'data\':\'cr\'}}\r'],
            'pushOnConnect': [{'type': 'crash', 'data': 'pushed'}]})"),
                            false);
        QVERIFY(core);
        // The crash event serves as an end mark: events and dropped lines are counted only after
        // it has come.
        QVERIFY(core->waitForEvent([](const CoreEvent& e) { return e.data == json::value("pushed"); }));
        QStringList loaded;
        for (const auto& event : core->events()) {
            if (event.type == CoreEventType::loaded) {
                loaded.append(text(event.data));
            }
        }
        QCOMPARE(loaded, (QStringList{QStringLiteral("crlf"), QStringLiteral("cr")}));
        // Of the six raw lines two became loaded events and three were dropped, so one is neither.
        QCOMPARE(core->droppedLines().size(), 3);
    }

    void bigProxiesMakeALongLine() {
        auto core = started(R"({"bigProxies": 1000})");
        QVERIFY(core);
        const auto reply = core->request(ActionMethod::getProxies);
        // Measured on the reply serialised again, not on the received line; 51200 bytes are 50
        // KiB.
        QVERIFY(serializeJson(toJson(*reply)).size() >= 51200);
        // The 1000 proxies asked for come on top of GLOBAL, DIRECT and REJECT, which the list
        // holds even before a setup.
        QCOMPARE(reply->data.at("all").get_array().size(), std::size_t(1003));
    }

    // Goes through the control commands against one process. The order matters: disconnect ends
    // the protocol stream and exit ends the process, so they come last.
    void controlCommands() {
        auto core = started();
        QVERIFY(core);
        QCOMPARE(control(R"({"push": {"type": "loaded", "data": "by control"}})"),
                 parseJson(QByteArray(R"({"ok":true})")));
        QVERIFY(core->waitForEvent([](const CoreEvent& e) { return e.data == json::value("by control"); }));
        // The raw line is itself JSON within a JSON text, hence the escaped quotes inside the
        // quoted value.
        control(q(
            R"({'pushRaw': '{\'method\':\'message\',\'id\':\'\',\'data\':{\'type\':\'crash\',\'data\':\'raw\'}}'})"));
        QVERIFY(core->waitForEvent([](const CoreEvent& e) { return e.data == json::value("raw"); }));
        // Clears the two events pushed above, so that the bursts alone add up to 60: 40 log events
        // and 20 delay events.
        core->clearEvents();
        control(R"({"burst": {"type": "log", "count": 40, "perSecond": 0}})");
        control(R"({"burst": {"type": "delay", "count": 20, "perSecond": 2000}})");
        QVERIFY(waitUntil([&] { return core->events().size() == 60; }));
        // An override also works on a running core: the same request would give true after
        // started().
        control(R"({"override": {"getIsInit": {"reply": 7}}})");
        QCOMPARE(core->request(ActionMethod::getIsInit)->data, json::value(7));
        // A command the core does not know is answered with an error member, not with silence.
        QVERIFY(control(R"({"unknown": 1})").as_object().contains("error"));

        control(R"({"disconnect": true})");
        QVERIFY(core->waitForStreamEnd());
        // Gives the process time to exit, so that finding it still running means the lost stream
        // did not end it.
        QTest::qWait(200);
        QCOMPARE(core->process().state(), QProcess::Running);
        // This still gets through after the disconnect, because control() opens a socket of its
        // own for each command.
        control(R"({"exit": 3})");
        QVERIFY(waitUntil([&] { return core->process().state() == QProcess::NotRunning; }));
        QCOMPARE(core->process().exitCode(), 3);
    }

    void secondConnectionTakesOver() {
        // Not initialised, so getIsInit has to answer false. A true or a missing reply would fail.
        auto core = started(R"({"connectTwice": true})", false);
        QVERIFY(core);
        // Leaves time for the second connection to replace the first before the request is sent.
        QTest::qWait(200);
        QCOMPARE(core->request(ActionMethod::getIsInit)->data, json::value(false));
    }

    void logsOnlyWhileSwitchedOn() {
        auto core = started();
        QVERIFY(core);
        // Sent before startLog, so it must leave no log event; with one the count below would be
        // 3.
        core->request(ActionMethod::forceGc);
        core->request(ActionMethod::startLog);
        core->request(ActionMethod::forceGc);
        // Waits for the last expected log event, so the count is not taken while it is still on
        // its way.
        QVERIFY(core->waitForEvent([](const CoreEvent& e) {
            return e.type == CoreEventType::log && e.data.at("Payload") == json::value("[forceGc] ok");
        }));
        QCOMPARE(std::count_if(core->events().begin(), core->events().end(),
                               [](const CoreEvent& e) { return e.type == CoreEventType::log; }),
                 2); // "[startLog] ok" and the second "[forceGc] ok"
    }

    // The scenario below scripts hk-01 as 12.7 and jp-02 as null. A scripted null must come back
    // as null and stay distinct from the -1 of a proxy that is not known.
    void delays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("scripted real") << QStringLiteral("hk-01") << QByteArray("12.7");
        QTest::newRow("scripted none") << QStringLiteral("jp-02") << QByteArray("null");
        QTest::newRow("unknown proxy fails") << QStringLiteral("nowhere") << QByteArray("-1");
    }
    void delays() {
        QFETCH(QString, name);
        QFETCH(QByteArray, value);
        auto core = started(R"({"delays": {"hk-01": 12.7, "jp-02": null}})");
        QVERIFY(core);
        // Sets the core up with the profile first; the delay test is a request after that.
        core->request(ActionMethod::setupConfig, encodedParams(SetupParams{{}, QStringLiteral("http://t/")}));
        const auto reply =
            core->request(ActionMethod::asyncTestDelay,
                          encodedParams(DelayTestParams{name, 5000, QStringLiteral("http://t/")}));
        // The reply's data is a text that holds JSON, so it is parsed a second time. Comparing
        // parsed values leaves the spelling of the number out of it.
        QCOMPARE(parseJson(std::string_view(reply->data.get_string())).at("value"), parseJson(value));
        // The result comes twice: as the reply to the request and as a delay event.
        QVERIFY(core->waitForEvent([](const CoreEvent& e) { return e.type == CoreEventType::delay; }));
    }

    void delaysDependOnNameOnly() {
        QList<json::value> values;
        // Each round starts a new process, so equal values can't come from something one process
        // remembered.
        for (int run = 0; run < 2; ++run) {
            auto core = started();
            QVERIFY(core);
            core->request(ActionMethod::setupConfig, encodedParams(SetupParams{{}, QString()}));
            for (const char* name : {"hk-01", "us-03"}) {
                const auto reply =
                    core->request(ActionMethod::asyncTestDelay,
                                  encodedParams(DelayTestParams{QLatin1String(name), 5000, QString()}));
                values.append(parseJson(std::string_view(reply->data.get_string())).at("value"));
            }
        }
        // The values lie in the order hk-01, us-03 of the first run, then the same of the second,
        // so entry 0 belongs with 2 and 1 with 3.
        QCOMPARE(values[0], values[2]);
        QCOMPARE(values[1], values[3]);
        // as_int64() throws unless the value is a signed integer, so this also checks that an
        // unscripted delay is a whole number.
        QVERIFY(values[0].as_int64() >= 20 && values[0].as_int64() <= 300);
    }

    void refusals_data() {
        QTest::addColumn<ActionMethod>("method");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        // toJson gives an object, while updateConfig takes a text with the JSON inside it, as
        // encodedParams makes it.
        QTest::newRow("update params sent as an object")
            << ActionMethod::updateConfig << serializeJson(toJson(UpdateParams{}))
            << QStringLiteral("data must be a JSON text");
        // The outer quotes make the whole object one JSON text, so it passes the check of the row
        // above and fails on the missing key.
        QTest::newRow("update params without a key")
            << ActionMethod::updateConfig << q(R"('{\'mixed-port\':7890}')") << QStringLiteral("missing tun");
        QTest::newRow("delete outside the home")
            << ActionMethod::deleteFile << serializeJson(toJsonString(QDir::tempPath()))
            << QStringLiteral("outside the home directory");
        QTest::newRow("unknown geo file")
            << ActionMethod::updateGeoData
            << serializeJson(
                   encodedParams(UpdateGeoDataParams{QStringLiteral("GEOIP"), QStringLiteral("../x")}))
            << QStringLiteral("unknown geo data");
    }
    void refusals() {
        QFETCH(ActionMethod, method);
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        auto core = started();
        QVERIFY(core);
        // parseJson turns the row's bytes back into the value to send. A refusal arrives as the
        // text in the reply's data.
        const QString reply = text(core->request(method, parseJson(data))->data);
        QVERIFY2(reply.contains(error), qPrintable(reply));
    }

    void setupNeedsInitAndConfig() {
        // The setup is tried in three states: before initClash, then with a home that holds no
        // config; the successful case is left to the other tests.
        auto core = started({}, false);
        QVERIFY(core);
        const auto params = encodedParams(SetupParams{{}, QString()});
        QCOMPARE(text(core->request(ActionMethod::setupConfig, params)->data),
                 QStringLiteral("core not initialised"));
        const auto before = core->request(ActionMethod::getProxies)->data.at("all");
        QCOMPARE(before, parseJson(QByteArray(R"(["GLOBAL","DIRECT","REJECT"])")));
        // Nothing creates the directory "empty" or a config in it, so initClash goes through but
        // setupConfig finds no file.
        core->request(ActionMethod::initClash,
                      encodedParams(InitParams{m_temp.filePath(QStringLiteral("empty")), 0}));
        QVERIFY(text(core->request(ActionMethod::setupConfig, params)->data).contains(u"no such file"));
    }

    void setupPushesLoadedProviders() {
        auto core = started();
        QVERIFY(core);
        core->request(ActionMethod::setupConfig, encodedParams(SetupParams{{}, QString()}));
        // The loaded event is pushed on its own and is not the reply, so it is awaited among the
        // events.
        QVERIFY(core->waitForEvent([](const CoreEvent& e) {
            return e.type == CoreEventType::loaded && e.data == json::value("extra");
        }));
    }

    void scriptedTraffic() {
        auto core = started(q(R"({'traffic': [{'up': 1, 'down': 2}, {'up': 3.5, 'down': 4}]})"));
        QVERIFY(core);
        QList<json::value> rates;
        // Three requests meet two scripted entries: the last entry is given again once the list
        // has run out.
        for (int i = 0; i < 3; ++i) {
            rates.append(parseJson(
                std::string_view(core->request(ActionMethod::getTraffic, true)->data.get_string())));
        }
        const auto second = parseJson(q(R"({'up': 3.5, 'down': 4})"));
        QCOMPARE(rates, (QList<json::value>{parseJson(q(R"({'up': 1, 'down': 2})")), second, second}));
        const auto total = parseJson(
            std::string_view(core->request(ActionMethod::getTotalTraffic, true)->data.get_string()));
        // The total adds up what the three requests gave: 1 + 3.5 + 3.5 = 8 up and 2 + 4 + 4 = 10
        // down.
        QCOMPARE(total.at("up").to_number<double>(), 8.0);
        QCOMPARE(total.at("down").to_number<double>(), 10.0);
    }

    void exitsWhenTheScenarioSays() {
        // Nothing is requested after the start, since the process may be gone 100 ms later.
        auto core = started(q(R"({'exitAfterMs': 100, 'exitCode': 4})"), false);
        QVERIFY(core);
        QVERIFY(waitUntil([&] { return core->process().state() == QProcess::NotRunning; }));
        QCOMPARE(core->process().exitCode(), 4);
        QVERIFY(core->streamEnded());
    }

    void proxyReachesLoopbackOnly() {
        auto core = started();
        QVERIFY(core);
        QVERIFY(core->request(ActionMethod::setupConfig, encodedParams(SetupParams{{}, QString()})));
        const quint16 port = freePort();
        UpdateParams params;
        params.mixedPort = port;
        // An empty text is the answer of a successful update; a refusal would put its reason
        // there.
        QCOMPARE(text(core->request(ActionMethod::updateConfig, encodedParams(params))->data), QString());
        // The listener is started after the update, as that is what tells the core its port.
        QCOMPARE(core->request(ActionMethod::startListener)->data, json::value(true));
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                    QStringLiteral("-w"), QStringLiteral("%{http_code}"), QStringLiteral("--max-time"),
                    QStringLiteral("10"), QStringLiteral("-x"),
                    QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("http://192.0.2.1/")});
        // Longer than curl's own limit of 10 seconds, so curl gives up before the test does.
        QVERIFY(waitUntil([&] { return curl.state() == QProcess::NotRunning; }, 15000));
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("403"));
        const auto connections = core->request(ActionMethod::getConnections)->data;
        QCOMPARE(parseJson(std::string_view(connections.get_string())).at("connections").get_array().size(),
                 std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestStandinCore)
#include "tst_standin_core.moc"
