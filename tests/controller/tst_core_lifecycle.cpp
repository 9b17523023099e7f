// Connecting, initialising, restarting and authorising the core over a scripted link, with a fake
// host (state and set-ups) and a fake authoriser; time is virtual.

#include "common/completer.h"
#include "controller/core_lifecycle.h"
#include "core/controller/core_controller.h"
#include "support/scripted_core_link.h"
#include "support/virtual_time.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// Connects when preloaded (or reports `preloadFailure`), counts shutdowns.
struct LifecycleLink : test::ScriptedCoreLink {
    // Empty lets preload bring the link up. Any other text leaves it down and is handed back as
    // the reason, which the caller is expected to show.
    QString preloadFailure;
    int shutdowns = 0;
    QCoro::Task<QString> preload() override {
        connected = preloadFailure.isEmpty();
        co_return QString(preloadFailure);
    }
    // Drops the connected flag as well as counting, so a restart has to go through preload again
    // before the link is up.
    QCoro::Task<bool> shutdown(bool) override {
        ++shutdowns;
        connected = false;
        co_return true;
    }
};

// Statuses, notices and set-ups go into one list, so a test can check their order across kinds.
// The TUN state and the user's switch are kept as plain fields and leave no entry in that list.
struct FakeHost : CoreLifecycleHost {
    QStringList calls;
    bool realTun = false;
    bool tunSwitch = true;
    bool started = false;
    // While empty, the set-ups finish at once. Once emplaced, applyProfileForced and setupIdle
    // both stay suspended until the test completes it.
    std::optional<Completer<bool>> setupGate;

    void setCoreStatus(CoreStatus status) override { calls << enumText(status); }
    bool realTunEnable() const override { return realTun; }
    void setRealTunEnable(bool enable) override { realTun = enable; }
    void turnTunSwitchOff() override { tunSwitch = false; }
    bool isStart() const override { return started; }
    int version() const override { return 0; }
    void showNotifier(const QString& text) override { calls << "notify " + text; }
    QCoro::Task<void> updateGroups() override {
        calls << "updateGroups";
        co_return;
    }
    QCoro::Task<void> startWithInit() override {
        calls << "startWithInit";
        co_return;
    }
    QCoro::Task<void> applyProfileForced() override {
        // Recorded before the wait, so a test can see that the set-up was entered although it has
        // not finished.
        calls << "applyProfileForced";
        if (setupGate) {
            auto released = setupGate->future();
            co_await released;
        }
    }
    QCoro::Task<void> setupIdle() override {
        calls << "setupIdle";
        if (setupGate) {
            auto released = setupGate->future();
            co_await released;
        }
    }
};

// Gives the scripted answer without suspending and counts the questions, so a test can tell a
// silent decision from one that asked for rights.
struct FakeAuthorizer : CoreAuthorizer {
    AuthorizeCode code = AuthorizeCode::none;
    int asked = 0;
    QCoro::Task<AuthorizeCode> authorizeCore() override {
        ++asked;
        co_return AuthorizeCode(code);
    }
};

} // namespace

class TestCoreLifecycle : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VirtualTime> m_time;
    // The core is built on a reference to the link, and the lifecycle on references to the core
    // and both fakes, so the link has to outlive the core and the core the lifecycle.
    std::unique_ptr<LifecycleLink> m_link;
    std::unique_ptr<CoreController> m_core;
    FakeHost m_host;
    FakeAuthorizer m_authorizer;
    std::unique_ptr<CoreLifecycle> m_lifecycle;

    // Drives a task that may wait for the minimum connect time.
    template <class T>
    T run(QCoro::Task<T>&& task) {
        // A QCoro task runs as soon as it is called, up to its first real suspension. The connect
        // timer is therefore already pending when the clock moves here; awaiting first would wait
        // for virtual time that nobody advances.
        m_time->advance(CoreLifecycle::kMinConnectTime);
        return test::await(std::move(task));
    }

private Q_SLOTS:
    void init() {
        m_time = std::make_unique<test::VirtualTime>();
        m_link = std::make_unique<LifecycleLink>();
        // The core reports itself as initialised by default, which sends initCore down the branch
        // that refreshes the groups.
        m_link->reply(ActionMethod::getIsInit, true);
        m_core = std::make_unique<CoreController>(*m_link);
        // The fakes are reset by assignment, so they keep their addresses, and a gate or a call
        // list left by an earlier case is gone before the new lifecycle sees them.
        m_host = FakeHost();
        m_authorizer = FakeAuthorizer();
        m_lifecycle = std::make_unique<CoreLifecycle>(*m_core, m_host, m_authorizer);
    }
    void cleanup() {
        // Reverse order of init: each object goes before the ones it was given by reference.
        m_lifecycle.reset();
        m_core.reset();
        m_link.reset();
        m_time.reset();
    }

    void connectingLastsAtLeastTheMinimum() {
        bool done = false;
        // The lambda needs a name: its captures live in the lambda object, not in the coroutine
        // frame, so a temporary would be gone by the time the coroutine resumes and sets done.
        const auto connect = [&]() -> QCoro::Task<void> {
            auto connecting = m_lifecycle->connectCore();
            co_await connecting;
            done = true;
        };
        auto running = connect();
        QCOMPARE(m_host.calls, QStringList{"CoreStatus.connecting"});
        // With a minimum of 300 ms, 299 ms must leave the connection pending although the link
        // came up immediately, and the next millisecond ends it.
        m_time->advance(299ms);
        QVERIFY(!done);
        m_time->advance(1ms);
        QVERIFY(test::waitUntil([&] { return done; }));
        QCOMPARE(m_host.calls, (QStringList{"CoreStatus.connecting", "CoreStatus.connected"}));
    }

    void connectFailureIsShown() {
        m_link->preloadFailure = QStringLiteral("The core did not connect");
        run(m_lifecycle->connectCore());
        // The status falls back to disconnected before the notice, and the link's text is shown
        // unchanged.
        QCOMPARE(m_host.calls, (QStringList{"CoreStatus.connecting", "CoreStatus.disconnected",
                                            "notify The core did not connect"}));
    }

    void tryStartWhileConnectedDoesNothing() {
        // False means that nothing was started. The link counts as connected here without any
        // preload having run.
        QVERIFY(!run(m_lifecycle->tryStartCore()));
        QVERIFY(m_host.calls.isEmpty());
        QCOMPARE(m_link->shutdowns, 0);
    }

    void tryStartAfterACrashRestartsAndStarts() {
        m_link->connected = false;
        QVERIFY(run(m_lifecycle->tryStartCore()));
        QCOMPARE(m_link->shutdowns, 1);
        // The whole recovery in order: wait for a running set-up, report the loss, reconnect,
        // initialise (the groups), then start. The host is not marked as started, yet
        // startWithInit is called, unlike in a plain restart.
        QCOMPARE(m_host.calls, (QStringList{"setupIdle", "CoreStatus.disconnected", "CoreStatus.connecting",
                                            "CoreStatus.connected", "updateGroups", "startWithInit"}));
    }

    void restartWhileStoppedAppliesWithForceOnly() {
        run(m_lifecycle->restartCore());
        QCOMPARE(m_host.calls.last(), QStringLiteral("applyProfileForced"));
        QVERIFY(!m_host.calls.contains("startWithInit"));
        m_host.calls.clear();
        // The same restart now ends in startWithInit, because its last step depends on isStart:
        // false applies the profile, true starts again.
        m_host.started = true;
        run(m_lifecycle->restartCore());
        QCOMPARE(m_host.calls.last(), QStringLiteral("startWithInit"));
    }

    void uninitialisedCoreIsInitialised() {
        // Without this reply the core no longer reports itself as initialised, so initCore has to
        // send initClash and leaves the groups alone.
        m_link->replies.erase(ActionMethod::getIsInit);
        m_link->reply(ActionMethod::initClash, true);
        run(m_lifecycle->initCore());
        QVERIFY(!m_host.calls.contains("updateGroups"));
        QCOMPARE(m_link->sent.last().method, ActionMethod::initClash);
    }

    void restartWaitsForTheRunningSetup() {
        m_host.setupGate.emplace();
        bool done = false;
        const auto restart = [&]() -> QCoro::Task<void> {
            auto restarting = m_lifecycle->restartCore();
            co_await restarting;
            done = true;
        };
        auto running = restart();
        // Well past the minimum connect time, so a restart that ignored the open set-up would
        // already have shut the core down.
        m_time->advance(1s);
        QCOMPARE(m_host.calls, QStringList{"setupIdle"});
        QCOMPARE(m_link->shutdowns, 0);
        // The gate stays completed, so the applyProfileForced at the end of the restart passes
        // through it too.
        m_host.setupGate->complete(true);
        // The connect timer starts only after the set-up is released, so the earlier second does
        // not count towards it.
        m_time->advance(1s);
        QVERIFY(test::waitUntil([&] { return done; }));
        QCOMPARE(m_link->shutdowns, 1);
    }

    void requestAdmin_data() {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("realTun");
        QTest::addColumn<AuthorizeCode>("code");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("result");
        // The user's switch: turned off only by a refusal, so that no switch shows TUN while it is off.
        QTest::addColumn<bool>("switchKept");
        QTest::newRow("already on: no password")
            << true << true << AuthorizeCode::success << false << true << true;
        QTest::newRow("off stays off without asking")
            << false << false << AuthorizeCode::success << false << false << true;
        QTest::newRow("switch off") << false << true << AuthorizeCode::success << false << false << true;
        QTest::newRow("rights already there") << true << false << AuthorizeCode::none << true << true << true;
        // A refusal is the one row that clears the user's switch; the request still ends as a
        // success carrying false.
        QTest::newRow("refused: TUN off") << true << false << AuthorizeCode::error << true << false << false;
    }
    void requestAdmin() {
        QFETCH(bool, enable);
        QFETCH(bool, realTun);
        QFETCH(AuthorizeCode, code);
        QFETCH(bool, asked);
        QFETCH(bool, result);
        QFETCH(bool, switchKept);
        m_host.realTun = realTun;
        m_authorizer.code = code;
        QCOMPARE(run(m_lifecycle->requestAdmin(enable)), Result<bool>::success(result));
        // The host's TUN state must end up equal to the returned value, whatever it was before: on
        // and disabled gives false, off with rights already there gives true.
        QCOMPARE(m_host.realTun, result);
        QCOMPARE(m_host.tunSwitch, switchKept);
        QCOMPARE(m_authorizer.asked, asked ? 1 : 0);
        QCOMPARE(m_link->shutdowns, 0);
    }

    // Granted rights need a new core: the restart sets it up again and the asking set-up stops.
    void grantedRightsRestartTheCore() {
        m_authorizer.code = AuthorizeCode::success;
        // The error has an empty text: it tells the calling set-up to stop and carries no message
        // to show.
        QCOMPARE(run(m_lifecycle->requestAdmin(true)), Result<bool>::error(QString()));
        QCOMPARE(m_link->shutdowns, 1);
        // The request itself leaves real TUN off after a grant, even though the rights were given.
        QVERIFY(!m_host.realTun);
        QCOMPARE(m_host.calls.last(), QStringLiteral("applyProfileForced"));
    }

    // Asked by a running set-up, the restart neither waits for that set-up nor for its own.
    void grantedRightsFromASetupDoNotWaitForIt() {
        m_authorizer.code = AuthorizeCode::success;
        m_host.setupGate.emplace();
        // The second argument marks a call from inside a set-up. The gate is still closed, so
        // waiting for setupIdle or for the restart's own applyProfileForced would never end.
        QCOMPARE(run(m_lifecycle->requestAdmin(true, true)), Result<bool>::error(QString()));
        QVERIFY(!m_host.calls.contains("setupIdle"));
        QCOMPARE(m_host.calls.last(), QStringLiteral("applyProfileForced"));
        // Releases the applyProfileForced that is still suspended on the gate, so it does not stay
        // pending into cleanup.
        m_host.setupGate->complete(true);
    }
};

QTEST_GUILESS_MAIN(TestCoreLifecycle)
#include "tst_core_lifecycle.moc"
