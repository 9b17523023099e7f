// The core service against a scriptable peer process: socket, launch, peer check, requests, shutdown.

#include "core/core_errors.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "models/log.h"
#include "support/log_capture.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

struct CrashRecorder : CoreEventListener {
    QStringList crashes;
    QStringList loaded;
    void onLog(const Log&) override {}
    void onDelay(const Delay&) override {}
    void onRequest(const TrackerInfo&) override {}
    void onLoaded(const QString& name) override { loaded << name; }
    void onCrash(const QString& message) override { crashes << message; }
};

// Gives the permission bits alone, without the file type; 0 stands for a path that could not be
// examined.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

bool processAlive(qint64 pid) {
    // The test on pid matters: kill() takes 0 and negative numbers as process groups, and
    // coreProcessId() is 0 when there is no core. Signal 0 only asks whether the process exists.
    // One that has ended but was not yet reaped still counts, which is why callers poll for the
    // end.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// Wraps a value in one-element arrays: a depth of 2 around "core" gives [["core"]], and a depth of
// 0 gives the value itself.
json::value arraysAround(json::value inner, int depth) {
    for (int level = 0; level < depth; ++level) {
        json::array wrapper;
        wrapper.push_back(std::move(inner));
        inner = std::move(wrapper);
    }
    return inner;
}

// The "message" request that makes the peer write `texts` before its own answer.
json::value rawLines(const QStringList& texts) {
    json::array raw;
    for (const QString& text : texts) {
        // Packed as a JSON string, so line ends and broken JSON within the text cannot disturb the
        // request that carries it.
        raw.push_back(toJsonString(text));
    }
    json::object data;
    data["raw"] = std::move(raw);
    return data;
}

} // namespace

// The tests make their CoreService as a local variable. It is gone when the test returns, before
// cleanup() destroys the event manager that it was given as a bare pointer.
class TestCoreServiceLink : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<CoreEventManager> m_events;
    CrashRecorder m_recorder;
    QString m_record;

    // The flags reach the peer through the environment that it gets at launch, so the options for
    // a service must be made before that service starts its core. Each call also picks a new
    // socket path.
    CoreServiceOptions options(const QString& flags) {
        qputenv("NELMO_TEST_PEER", flags.toUtf8());
        CoreServiceOptions o;
        o.socketPath = makeUnixSocketPath();
        o.corePath = QStringLiteral(NELMO_BIN_DIR "/nelmo_test_core_peer");
        // Upper bounds only, generous for a loaded machine; a passing run never waits them out.
        o.timings.requestTimeout = 5000ms;
        o.timings.connectBackLimit = 8000ms;
        o.timings.stopGrace = 500ms;
        o.events = m_events.get();
        return o;
    }

    QByteArray recorded() const {
        QFile file(m_record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sends one request and waits until its outcome is known. An empty result means that no reply
    // came; without a time-out of its own, the request gets requestTimeout from the options.
    static std::optional<ActionResult> echo(CoreService& service, ActionMethod method, json::value data,
                                            std::optional<std::chrono::milliseconds> timeout = {}) {
        return test::await(service.invoke(method, std::move(data), timeout));
    }

    // A request and the number of table entries at the very moment its caller got the outcome, which
    // a busy machine pausing this process cannot shift past the entry's cleanup.
    static std::pair<std::optional<ActionResult>, qsizetype> askAndCount(CoreService& service,
                                                                         std::chrono::milliseconds timeout) {
        const auto ask = [&]() -> QCoro::Task<std::pair<std::optional<ActionResult>, qsizetype>> {
            auto request = service.invoke(ActionMethod::getMemory, nullptr, timeout);
            const std::optional<ActionResult> reply = co_await request;
            // Read before the coroutine gives control back to the event loop, so no timer can
            // remove the entry in between.
            co_return std::pair{reply, service.pendingRequestCount()};
        };
        return test::await(ask());
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TempHome>();
        m_events = std::make_unique<CoreEventManager>();
        m_recorder = {};
        m_events->addListener(&m_recorder);
        m_record = m_home->filePath(QStringLiteral("peer-record"));
        qputenv("NELMO_TEST_PEER_RECORD", m_record.toUtf8());
    }
    void cleanup() {
        m_events.reset();
        m_home.reset();
    }

    void socketPathIsPrivate() {
        const QString path = makeUnixSocketPath();
        // The folder ends in six letters or digits and the number runs from 0 to 9999 without
        // leading zeros: 0, 42 and 9999 match, 042 does not.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("/nelmo-[A-Za-z0-9]{6}/NelmoSocket_(0|[1-9][0-9]{0,3})\\.sock$"))
                     .match(path)
                     .hasMatch(),
                 qPrintable(path));
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        // Mode 0700 lets only the owner enter the folder, which by itself bars other users from
        // the socket inside.
        QCOMPARE(modeOf(QFileInfo(path).path()), mode_t(0700));
        QVERIFY(makeUnixSocketPath() != path);
    }

    void bindsOverStaleFileOwnerOnly() {
        CoreServiceOptions o = options({});
        // Binding a Unix socket to a path that exists fails, so the service has to remove this
        // file first.
        QFile stale(o.socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left from an earlier run");
        stale.close();
        CoreService service(o);
        QCOMPARE(test::await(service.preload()), QString());
        QVERIFY(service.isCompleted());
        QCOMPARE(modeOf(o.socketPath) & 0077, mode_t(0));
        test::await(service.destroy());
        QVERIFY(!QFileInfo::exists(o.socketPath));
        QVERIFY(!QFileInfo::exists(QFileInfo(o.socketPath).path()));
    }

    void bindFailureIsReported() {
        CoreServiceOptions o = options({});
        // The folder does not exist, and binding does not create one, so the service cannot
        // listen.
        o.socketPath = m_home->filePath(QStringLiteral("missing-folder/NelmoSocket_1.sock"));
        CoreService service(o);
        const QString failure = test::await(service.preload());
        QVERIFY2(failure.contains(o.socketPath), qPrintable(failure));
        // Asked again, the failure is the same (not used up by the first answer).
        QCOMPARE(test::await(service.preload()), failure);
        // preload() returns the failure as text, while start() throws it.
        QVERIFY_THROWS_EXCEPTION(CoreLinkError, test::await(service.start()));
    }

    void launchesCoreWithSocketPathAndAnswers() {
        CoreService service(options({}));
        QCOMPARE(test::await(service.preload()), QString());
        QVERIFY(processAlive(service.coreProcessId()));
        const auto reply = echo(service, ActionMethod::getMemory, json::string("ping"));
        QVERIFY(reply);
        QCOMPARE(reply->method, ActionMethod::getMemory);
        QVERIFY(reply->id->startsWith(QStringLiteral("getMemory#")));
        QCOMPARE(reply->data, json::value("ping"));
    }

    void launchFailureReachesCaller() {
        CoreServiceOptions o = options({});
        o.corePath = m_home->filePath(QStringLiteral("no-such-core"));
        CoreService service(o);
        // A program that cannot be launched throws, unlike a failed bind or a core that ends early
        // or never connects, which preload() returns as text.
        QVERIFY_THROWS_EXCEPTION(CoreLinkError, test::await(service.preload()));
        QVERIFY(!service.isCompleted());
        QCOMPARE(service.coreProcessId(), 0);
    }

    void coreEndingBeforeItConnectsIsReported_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("failure");
        QTest::newRow("exit code and last output")
            << QStringLiteral("exitAtOnce")
            << QStringLiteral(
                   "The core ended before it connected back (exit code 3): cannot read the profile");
        // The text is only a prefix, compared with startsWith(), so what follows the signal number
        // is left open.
        QTest::newRow("signal") << QStringLiteral("killedAtOnce")
                                << QStringLiteral("The core ended before it connected back (signal 9, ");
    }
    void coreEndingBeforeItConnectsIsReported() {
        QFETCH(QString, flags);
        QFETCH(QString, failure);
        CoreServiceOptions o = options(flags);
        // Far beyond the bounded wait below: only the core's end can settle the start in time.
        o.timings.connectBackLimit = 120s;
        CoreService service(o);
        const QString reported = test::await(service.preload(), 10'000);
        QVERIFY2(reported.startsWith(failure), qPrintable(reported));
        QCOMPARE(service.coreProcessId(), 0);
    }

    void coreThatNeverConnectsIsBounded() {
        CoreServiceOptions o = options(QStringLiteral("neverConnect"));
        o.timings.connectBackLimit = 300ms;
        CoreService service(o);
        QElapsedTimer clock;
        clock.start();
        // preload() launches the core before it first suspends, so the process id can be read
        // right after the call.
        auto starting = service.preload();
        // The program may be stopped before it could even note a signal, so its end is what is watched.
        const qint64 pid = service.coreProcessId();
        QVERIFY(processAlive(pid));
        const QString failure = test::await(std::move(starting));
        QCOMPARE(failure, QStringLiteral("The core did not connect within 0.3 s"));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(service.coreProcessId(), 0);
        QVERIFY(test::waitUntil([&] { return !processAlive(pid); }, 3000));
    }

    // The reply is handed to its request once and the entry goes with it: a second line with the same
    // id, and the peer's own answer after both, find nothing left to answer.
    void answeredRequestIsReleasedAtOnce() {
        CoreService service(options({}));
        test::await(service.preload());
        // %ID% stands for the id of the request that carries the line. QString::arg() leaves it
        // alone, because no digit follows the percent sign.
        const QString reply = QStringLiteral(R"({"method":"message","data":"%1","id":"%ID%"})"
                                             "\n");
        const auto ask = [&]() -> QCoro::Task<std::pair<std::optional<ActionResult>, qsizetype>> {
            auto request = service.invoke(
                ActionMethod::message,
                rawLines({reply.arg(QStringLiteral("first")), reply.arg(QStringLiteral("second"))}));
            std::optional<ActionResult> answer = co_await request;
            co_return std::pair{std::move(answer), service.pendingRequestCount()};
        };
        const auto [answer, entries] = test::await(ask());
        QVERIFY(answer);
        QCOMPARE(answer->data, json::value("first"));
        QCOMPARE(entries, 0);
        QVERIFY(echo(service, ActionMethod::getMemory, json::string("later")));
        QCOMPARE(service.pendingRequestCount(), 0);
    }

    void missingReplyGivesNoneAndEntryGoesLater() {
        CoreService service(options(QStringLiteral("silent")));
        test::await(service.preload());
        QElapsedTimer clock;
        clock.start();
        const auto [reply, entries] = askAndCount(service, 200ms);
        QVERIFY(!reply);
        QVERIFY(clock.elapsed() >= 180); // coarse timers may fire up to 5 % early
        // At the time-out the caller is let go, while the entry stays behind for a while: the last
        // check wants it removed no earlier than 450 ms after the start, some 250 ms past the
        // time-out.
        QCOMPARE(entries, 1);
        QVERIFY(test::waitUntil([&] { return service.pendingRequestCount() == 0; }, 3000));
        QVERIFY(clock.elapsed() >= 450);
    }

    void foreignConnectionIsRefused() {
        CoreService service(options({}));
        test::await(service.preload());
        QLocalSocket intruder;
        // The path is right but the connecting process is this test, not the core that the service
        // launched.
        intruder.connectToServer(service.socketPath());
        QVERIFY(test::waitUntil([&] { return intruder.state() == QLocalSocket::UnconnectedState; }, 3000));
        QVERIFY(service.isCompleted());
        QVERIFY(echo(service, ActionMethod::getMemory, json::string("still here")));
        // A crash would be reported through the event loop, possibly late, so the test lets it run
        // before it looks.
        QTest::qWait(100);
        QVERIFY(m_recorder.crashes.isEmpty());
    }

    void newerConnectionOfTheCoreReplacesOlderQuietly() {
        CoreService service(options(QStringLiteral("connectTwice")));
        test::await(service.preload());
        QTest::qWait(400);
        QVERIFY(service.isCompleted());
        QVERIFY(echo(service, ActionMethod::getMemory, json::string("second")));
        QVERIFY(m_recorder.crashes.isEmpty());
    }

    void crashRaisesSocketDoneOnce() {
        CoreService service(options({}));
        test::await(service.preload());
        // The peer goes down instead of replying, so no result comes back, and the closed link is
        // then reported once.
        QVERIFY(!echo(service, ActionMethod::crash, nullptr, 300ms));
        QVERIFY(test::waitUntil([&] { return !m_recorder.crashes.isEmpty(); }, 3000));
        // A second report would need time to arrive; without this wait the exact comparison could
        // not catch it.
        QTest::qWait(100);
        QCOMPARE(m_recorder.crashes, QStringList{QStringLiteral("socket done")});
        QVERIFY(!service.isCompleted());
    }

    void shutdownWithNothingGivesFalse() {
        CoreService service(options({}));
        QCOMPARE(test::await(service.shutdown(false)), false);
    }

    void shutdownAnswersPendingAndStopsCore() {
        // Only the signal ends this peer, so its note of SIGTERM never races an exit of its own.
        CoreServiceOptions o = options(QStringLiteral("silent,stayAfterEnd"));
        // Far above the 10 s allowed below, so the time-out cannot be what settles the request.
        o.timings.requestTimeout = 60s;
        CoreService service(o);
        test::await(service.preload());
        const qint64 pid = service.coreProcessId();
        // Two levels tell three states apart: an empty outer optional means that the caller still
        // waits, a filled one with an empty inner that it was let go without a reply, and both
        // filled that a reply came. The test wants the first before the shutdown and the second
        // after it.
        std::optional<std::optional<ActionResult>> outcome;
        const auto ask = [&]() -> QCoro::Task<void> {
            auto request = service.invoke(ActionMethod::getProxies);
            outcome = co_await request;
        };
        auto waiting = ask();
        QTest::qWait(50);
        QVERIFY(!outcome);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(test::await(service.shutdown(true)));
        QVERIFY2(clock.elapsed() < 10000, "shutdown must not wait for the pending request's time-out");
        QVERIFY(outcome && !*outcome);
        // Another process writes the record, so its text may turn up a little after shutdown()
        // returns.
        QVERIFY(test::waitUntil([&] { return recorded().contains("SIGTERM"); }, 3000));
        QVERIFY(test::waitUntil([&] { return !processAlive(pid); }, 3000));
        QVERIFY(!service.isCompleted());
        QVERIFY(m_recorder.crashes.isEmpty());
    }

    void coreIgnoringSigtermIsKilled() {
        // This peer neither obeys SIGTERM nor leaves when the link ends, so only a forced kill
        // stops it. options() sets stopGrace to 500 ms, well within the 5 s checked below.
        CoreService service(options(QStringLiteral("ignoreTerm,stayAfterEnd")));
        test::await(service.preload());
        const qint64 pid = service.coreProcessId();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(test::await(service.shutdown(true)));
        QVERIFY2(clock.elapsed() < 5000, "a core ignoring SIGTERM is killed after the grace period");
        QVERIFY(test::waitUntil([&] { return !processAlive(pid); }, 3000));
    }

    void startStopsStoredCoreFirst() {
        CoreService service(options({}));
        test::await(service.preload());
        const qint64 first = service.coreProcessId();
        test::await(service.start());
        QVERIFY(service.coreProcessId() != first);
        QVERIFY(test::waitUntil([&] { return !processAlive(first); }, 5000));
        QVERIFY(echo(service, ActionMethod::getMemory, nullptr));
    }

    void longLineIsParsedAndStillAnswers() {
        CoreService service(options({}));
        test::await(service.preload());
        const std::string big(60'000, 'x');
        const auto reply = echo(service, ActionMethod::getProxies, json::string(big));
        QVERIFY(reply);
        QCOMPARE(reply->data.as_string().size(), big.size());
    }

    void deepReplyReachesCaller() {
        CoreService service(options({}));
        test::await(service.preload());
        // Boost.JSON stops at a depth of 32 by default, so 100 levels get through only if the link
        // parses with a higher limit.
        const json::value deep = arraysAround(json::string("core"), 100);
        const auto reply = echo(service, ActionMethod::getConfig, deep);
        QVERIFY(reply);
        QCOMPARE(reply->code, ResultType::success);
        QVERIFY(reply->data == deep);
    }

    void unreadableReplyFailsItsRequest_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        // These brackets alone reach the limit, and the reply object around them adds the level
        // that exceeds it.
        const QString tooDeep =
            QString(qsizetype(kMaxJsonDepth), u'[') + QString(qsizetype(kMaxJsonDepth), u']');
        // The closing brace is missing, so the line cannot be parsed as a whole, yet its id must
        // still lead to the waiting request.
        QTest::newRow("cut off") << QStringLiteral(R"({"method":"message","data":"x","id":"%ID%")")
                                 << QStringLiteral("Invalid JSON: incomplete JSON");
        QTest::newRow("nested too deep")
            << QStringLiteral(R"({"method":"message","data":%1,"id":"%ID%"})").arg(tooDeep)
            << QStringLiteral("Invalid JSON: too deep");
        QTest::newRow("unknown result code") << QStringLiteral(R"({"method":"message","id":"%ID%","code":7})")
                                             << QStringLiteral("no reply of a known method and result code");
    }
    void unreadableReplyFailsItsRequest() {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        // The peer writes the unreadable line first and its own answer after it, too late to count.
        CoreService service(options({}));
        test::await(service.preload());
        const auto failed = echo(service, ActionMethod::message, rawLines({line + u'\n'}));
        QVERIFY(failed);
        QCOMPARE(failed->code, ResultType::error);
        QCOMPARE(fromJson<QString>(failed->data),
                 QStringLiteral("The core's reply to message could not be read: ") + reason);
        // An unreadable line costs only its own request; the link stays open for the next one.
        const auto later = echo(service, ActionMethod::getMemory, json::string("later"));
        QVERIFY(later);
        QCOMPARE(later->data, json::value("later"));
    }

    void overlongLineClosesTheLink() {
        CoreServiceOptions o = options({});
        o.maxLineBytes = 1000;
        CoreService service(o);
        test::await(service.preload());
        // No line end follows the 2000 characters, so the limit of 1000 has to act on a line still
        // growing. The waiting request gets an error, and the closed link then counts as a crash.
        const auto failed = echo(service, ActionMethod::message, rawLines({QString(2000, u'x')}));
        QVERIFY(failed);
        QCOMPARE(failed->code, ResultType::error);
        QCOMPARE(fromJson<QString>(failed->data),
                 QStringLiteral("The core sent a line longer than 1000 bytes; its link is closed"));
        QVERIFY(test::waitUntil([&] { return !m_recorder.crashes.isEmpty(); }, 3000));
        QCOMPARE(m_recorder.crashes, QStringList{QStringLiteral("socket done")});
        QVERIFY(!service.isCompleted());
    }

    void framingAndDropRules() {
        CoreService service(options({}));
        test::await(service.preload());
        // Builds a message with an empty id, which the link treats as an event and not as a reply.
        // The second argument goes in just before the closing brace, so the line for p3 ends in
        // "id":"","code":1}.
        const auto loaded = [](const char* name, const char* extra = "") {
            return QStringLiteral(R"({"method":"message","data":{"type":"loaded","data":"%1"},"id":""%2})")
                .arg(QLatin1String(name), QLatin1String(extra));
        };
        // p1, p2 and p5 must get through: CR LF and a lone CR both end a line, and blanks around
        // the JSON do no harm. Dropped are the text that is no JSON, p3 with its code of 1 and p4
        // with its unknown method, and none of them may stop the lines that follow.
        json::array raw{
            toJsonString(loaded("p1") + QStringLiteral("\r\n")),
            toJsonString(loaded("p2") + QStringLiteral("\r")),
            toJsonString(QStringLiteral("not json\n")),
            toJsonString(loaded("p3", R"(,"code":1)") + QStringLiteral("\n")),
            toJsonString(QStringLiteral(R"({"method":"nope","data":{"type":"loaded","data":"p4"},"id":""})") +
                         QStringLiteral("\n")),
            toJsonString(QStringLiteral("   ") + loaded("p5") + QStringLiteral("  \n")),
        };
        json::object data;
        data["raw"] = std::move(raw);
        QVERIFY(echo(service, ActionMethod::message, std::move(data)));
        QVERIFY(test::waitUntil([&] { return m_recorder.loaded.size() >= 3; }, 2000));
        // Allows a line that should have been dropped to arrive; the exact list then also proves
        // the order.
        QTest::qWait(50);
        QCOMPARE(m_recorder.loaded,
                 (QStringList{QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p5")}));
    }

    void chunkedOutputIsLoggedPerChunk() {
        // The peer writes each chunk once the one before was read, and connects after the last.
        CoreService service(options(QStringLiteral("chunks")));
        // In place before preload() launches the peer, so the first chunk cannot be missed.
        const test::LogCapture capture;
        QCOMPARE(test::await(service.preload()), QString());
        // Chunks joined into one entry would read "[APP] abcd"; the comparison with the whole list
        // of warnings also excludes any other.
        QCOMPARE(capture.lines(LogLevel::warning),
                 (QStringList{QStringLiteral("[APP] ab"), QStringLiteral("[APP] cd")}));
    }
};

QTEST_GUILESS_MAIN(TestCoreServiceLink)
#include "tst_core_service_link.moc"
