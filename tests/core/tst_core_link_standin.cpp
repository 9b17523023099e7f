// The real link (service and facade) against the stand-in core started by the test: what the application
// relies on from a well-behaved core, end to end.

#include "core/controller/core_controller.h"
#include "core/core_errors.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "models/log.h"
#include "storage/app_path.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/log_capture.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

using namespace nelmo;
using nelmo::test::writeFile;
using namespace std::chrono_literals;

namespace {

struct EventLog : CoreEventListener {
    QList<Log> logs;
    QList<Delay> delays;
    QStringList crashes;
    void onLog(const Log& log) override { logs << log; }
    void onDelay(const Delay& delay) override { delays << delay; }
    void onRequest(const TrackerInfo&) override {}
    void onLoaded(const QString&) override {}
    void onCrash(const QString& message) override { crashes << message; }
};

QByteArray profileText() {
    QFile profile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml"));
    return profile.open(QIODevice::ReadOnly) ? profile.readAll() : QByteArray();
}

} // namespace

// Each test starts its own core through startCore(), because the scenario differs from test to
// test. The service is given a bare pointer to m_events and the controller refers to the service,
// so both the member order and cleanup() make the user go before what it uses.
class TestCoreLinkStandin : public QObject {
    Q_OBJECT

    test::TempHome m_home;
    std::unique_ptr<CoreEventManager> m_events;
    EventLog m_log;
    std::unique_ptr<CoreService> m_service;
    std::unique_ptr<CoreController> m_core;

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }

    // One JSON value per line of the record. Blank lines are skipped, since splitting at a final
    // line end leaves an empty last piece; a missing file gives an empty list.
    QList<json::value> recorded() const {
        QList<json::value> lines;
        QFile file(recordPath());
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.trimmed().isEmpty()) {
                    lines << parseJson(line);
                }
            }
        }
        return lines;
    }

    // Starts the stand-in (beside the test, the default core path) with a scenario and waits for it.
    void startCore(const QByteArray& scenario = "{}", CoreServiceTimings timings = {}) {
        const QString scenarioPath = m_home.filePath(QStringLiteral("scenario.json"));
        QVERIFY(writeFile(scenarioPath, scenario));
        // Set before the service launches the core, because a process receives its environment at
        // its start.
        qputenv("NELMO_STANDIN_SCENARIO", scenarioPath.toUtf8());
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        CoreServiceOptions options;
        options.socketPath = makeUnixSocketPath();
        options.timings = timings;
        options.events = m_events.get();
        // A stale file from an earlier run sits where the socket goes.
        QVERIFY(writeFile(options.socketPath, "stale"));
        m_service = std::make_unique<CoreService>(options);
        m_core = std::make_unique<CoreController>(*m_service);
        QCOMPARE(test::await(m_core->preload(), 15000), QString());
        QVERIFY(m_core->isCompleted());
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::standinCoreBuilt()) {
            QSKIP("the stand-in core is not built");
        }
    }
    void init() {
        // All tests share one home folder, so the record of the test before has to go, or
        // recorded() would mix the two.
        QFile::remove(recordPath());
        m_events = std::make_unique<CoreEventManager>();
        m_log = {};
        m_events->addListener(&m_log);
    }
    void cleanup() {
        // The service ends its core while the event manager and the controller still exist; it is
        // null if a test failed before creating one.
        if (m_service) {
            test::await(m_service->destroy());
        }
        m_core.reset();
        m_service.reset();
        m_events.reset();
    }

    void initialisesSetsUpAndReads() {
        startCore();
        QVERIFY(writeFile(AppPath::instance().configFilePath(), profileText()));
        QVERIFY(writeFile(AppPath::instance().getProfilePath(QStringLiteral("42")), profileText()));
        QVERIFY(!test::await(m_core->isInit()));
        QVERIFY(test::await(m_core->init(0)));
        for (const QString& name : CoreController::kGeoFileNames) {
            QVERIFY(QFileInfo::exists(QDir(AppPath::instance().homeDirPath()).filePath(name)));
        }
        QVERIFY(test::await(m_core->isInit()));
        QCOMPARE(test::await(m_core->setupConfig(SetupParams{{}, QStringLiteral("http://127.0.0.1/t")})),
                 QString());
        const ProxiesData proxies = test::await(m_core->getProxies());
        QVERIFY(proxies.all.contains(QStringLiteral("GLOBAL")));
        const QList<ExternalProvider> providers = test::await(m_core->getExternalProviders());
        QCOMPARE(providers.size(), 2);
        QCOMPARE(test::await(m_core->getExternalProvider(providers.first().name)), providers.first());
        QVERIFY(!test::await(m_core->getExternalProvider(QStringLiteral("no such provider"))));
        const json::object config = test::await(m_core->getConfig(42));
        QVERIFY(config.contains("rules"));
        QVERIFY(!config.contains("rule"));
        QVERIFY(config.at("rules").is_array());
        // The bracket is never closed, which is invalid YAML, so a message must come back; the
        // real profile gives the empty text of success.
        QVERIFY(!test::await(m_core->validateConfigWithData(QStringLiteral("a: [\n"))).isEmpty());
        QCOMPARE(test::await(m_core->validateConfigWithData(QString::fromUtf8(profileText()))), QString());
        QVERIFY(test::await(m_core->getMemory()) > 0);
        QCOMPARE(test::await(m_core->getTotalTraffic(true)), Traffic{});
        QVERIFY(test::await(m_core->getConnections()).isEmpty());
        QCOMPARE(test::await(m_core->updateGeoData(
                     UpdateGeoDataParams{QStringLiteral("ASN"), QStringLiteral("ASN.mmdb")})),
                 QString());
        const QString doomed = QDir(AppPath::instance().homeDirPath()).filePath(QStringLiteral("doomed"));
        QVERIFY(writeFile(doomed, "x"));
        QCOMPARE(test::await(m_core->deleteFile(doomed)), QString());
        QVERIFY(!QFileInfo::exists(doomed));
    }

    void delayAndLogEventsReachTheListener() {
        startCore();
        QVERIFY(writeFile(AppPath::instance().configFilePath(), profileText()));
        QVERIFY(test::await(m_core->init(0)));
        m_core->startLog();
        QCOMPARE(test::await(m_core->setupConfig(SetupParams{{}, QStringLiteral("http://127.0.0.1/t")})),
                 QString());
        const ProxiesData proxies = test::await(m_core->getProxies());
        const Delay delay =
            test::await(m_core->getDelay(QStringLiteral("http://127.0.0.1/t"), proxies.all.first()));
        QCOMPARE(delay.name, proxies.all.first());
        // Events do not come with the reply: the listener may hear of the delay only after
        // getDelay() has returned, so both lists are waited for.
        QVERIFY(test::waitUntil([&] { return !m_log.delays.isEmpty() && !m_log.logs.isEmpty(); }, 3000));
        QCOMPARE(m_log.delays.first(), delay);
    }

    void missingReplies() {
        CoreServiceTimings timings;
        timings.requestTimeout = 300ms;
        startCore(R"({"overrides": {"getProxies": {"noReply": true}, "setupConfig": {"noReply": true},
                                    "getIsInit": {"noReply": true}}})",
                  timings);
        // Without a reply, reading calls fall back to a neutral value, here an empty list and
        // false. setupConfig() throws instead, since its empty text already means success and
        // would hide the silence.
        QVERIFY(test::await(m_core->getProxies()).all.isEmpty());
        QVERIFY(!test::await(m_core->isInit()));
        QVERIFY_THROWS_EXCEPTION(CoreNoAnswerError, test::await(m_core->setupConfig(SetupParams{})));
        // An entry can outlast the answer given to its caller, so the table is polled until it is
        // empty.
        QVERIFY(test::waitUntil([&] { return m_service->pendingRequestCount() == 0; }, 2000));
    }

    void delayTestWithoutReplyGivesFailedDelayAfterSixSeconds() {
        startCore(R"({"overrides": {"asyncTestDelay": {"noReply": true}}})");
        QElapsedTimer clock;
        clock.start();
        // The limit of await() has to lie above the six seconds of the delay test. The check below
        // uses 5500 ms, under the 5700 ms that a timer firing 5 % early would give.
        const Delay delay =
            test::await(m_core->getDelay(QStringLiteral("http://t"), QStringLiteral("A")), 10000);
        QVERIFY(clock.elapsed() >= 5500); // coarse timers may fire up to 5 % early
        // A value of -1 marks the failed test; name and address are filled in from the request,
        // though getDelay() takes them in the other order.
        QCOMPARE(delay, (Delay{QStringLiteral("A"), QStringLiteral("http://t"), -1}));
    }

    void foreignConnectionIsRefused() {
        startCore();
        QLocalSocket intruder;
        // The test process itself connects here. The path is right, but this is not the process
        // that the service launched, so it must be turned away.
        intruder.connectToServer(m_service->socketPath());
        QVERIFY(test::waitUntil([&] { return intruder.state() == QLocalSocket::UnconnectedState; }, 3000));
        QVERIFY(!test::await(m_core->isInit()));
        QVERIFY(m_log.crashes.isEmpty());
    }

    void secondConnectionOfTheCoreTakesOverQuietly() {
        startCore(R"({"connectTwice": true})");
        QTest::qWait(500);
        QVERIFY(m_core->isCompleted());
        QCOMPARE(test::await(m_core->isInit()), false);
        QVERIFY(m_log.crashes.isEmpty());
    }

    void shutdownAnswersPendingRequestsAtOnce() {
        startCore(R"({"overrides": {"getMemory": {"delayMs": 60000}}})");
        const qint64 pid = m_service->coreProcessId();
        std::optional<qint64> memory;
        // The coroutine reads its captures from the lambda object, not from its own frame, so the
        // lambda stays in a named variable that outlives the suspended call.
        const auto ask = [&]() -> QCoro::Task<void> {
            auto call = m_core->getMemory();
            memory = co_await call;
        };
        // A QCoro task runs as soon as it is called, up to its first suspension, so the request is
        // under way before the wait below.
        auto asking = ask();
        QTest::qWait(100);
        QVERIFY(!memory);
        QElapsedTimer clock;
        clock.start();
        test::await(m_core->shutdown(true));
        QVERIFY2(clock.elapsed() < 10000, "shutdown must not wait for the pending request");
        // A request cut short by the shutdown gives 0. The optional tells that 0 apart from a call
        // that never returned.
        QCOMPARE(memory, std::optional<qint64>(0));
        QVERIFY(!m_core->isCompleted());
        QCOMPARE(m_service->coreProcessId(), 0);
        // Signal 0 is not delivered; kill() only reports whether the process exists, so non-zero
        // means that it is gone.
        QVERIFY(::kill(pid_t(pid), 0) != 0);
        QVERIFY(m_log.crashes.isEmpty());
    }

    void coreThatLeftTheLinkSeesSigterm() {
        const QString control = m_home.filePath(QStringLiteral("control.sock"));
        qputenv("NELMO_STANDIN_CONTROL", control.toUtf8());
        startCore();
        // Later tests launch their cores with this process's environment, so the variable must not
        // stay set.
        qunsetenv("NELMO_STANDIN_CONTROL");
        QLocalSocket controller;
        controller.connectToServer(control);
        QVERIFY(controller.waitForConnected(3000));
        controller.write(R"({"disconnect": true})"
                         "\n");
        QVERIFY(test::waitUntil([&] { return !m_log.crashes.isEmpty(); }, 3000));
        QCOMPARE(m_log.crashes, QStringList{QStringLiteral("socket done")});
        // The core has left the link but still runs, so closing the socket cannot end it and
        // shutdown() has to send the signal that the record shows next.
        QVERIFY(test::await(m_service->shutdown(true)));
        QVERIFY(recorded().contains(parseJson(QByteArray(R"({"signal":"SIGTERM"})"))));
    }

    void crashRaisesSocketDone() {
        startCore();
        // Its reply never comes: the core is gone before it could answer.
        auto crashing = m_core->crash();
        QVERIFY(test::waitUntil([&] { return !m_log.crashes.isEmpty(); }, 3000));
        QCOMPARE(m_log.crashes, QStringList{QStringLiteral("socket done")});
        QVERIFY(!m_core->isCompleted());
    }

    void outputChunksAreLoggedOneByOne() {
        // Created before the core starts, so output written during the launch is captured too.
        const test::LogCapture capture;
        startCore(R"({"stdoutChunks": ["chunk one", "chunk two"], "invalidUtf8Stdout": true})");
        // The second chunk is waited for as the later of the two, so both checks below can run
        // once it is logged; a count of 1 also rules out a double entry.
        QVERIFY(test::waitUntil(
            [&] { return capture.lines(LogLevel::warning).filter(QStringLiteral("chunk two")).size() == 1; },
            3000));
        QVERIFY(capture.lines(LogLevel::warning).contains(QStringLiteral("[APP] chunk one")));
        QVERIFY(capture.lines(LogLevel::warning).contains(QStringLiteral("[APP] chunk two")));
    }

    void longReplyIsReadOffTheMainThread() {
        startCore(R"({"bigProxies": 1000})");
        const ProxiesData proxies = test::await(m_core->getProxies());
        QCOMPARE(proxies.all.size(), 1003);
    }

    // The report reaches its consumer in the storage it was parsed into: moved all the way, never
    // assigned into a value of the shared heap, which would copy it.
    void proxiesReportReachesItsConsumerInItsOwnStorage() {
        startCore(R"({"bigProxies": 1000})");
        // Asked of the service, because the controller turns the report into a ProxiesData, which
        // no longer shows the storage of the JSON value.
        const std::optional<json::value> report = test::await(m_service->getProxiesReport());
        QVERIFY(report);
        // In Boost.JSON this is true for a reference-counted memory resource and false for the
        // default heap, so a report copied into a default-constructed value would fail.
        QVERIFY(report->storage().is_shared());
        QCOMPARE(report->at("all").as_array().size(), std::size_t(1003));
    }
};

QTEST_GUILESS_MAIN(TestCoreLinkStandin)
#include "tst_core_link_standin.moc"
