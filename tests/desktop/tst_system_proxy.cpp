/*
 * Tests switching the desktop's proxy on and off, first against a fake command runner and then
 * with the real gsettings and kwriteconfig tools. SystemProxy reads the current settings, saves
 * them to a file, writes its own and later puts the saved ones back; ProxyManager decides from the
 * application's state when that happens. On GNOME a switch-on costs one read and eight writes, and
 * the command counts below rest on that. The saved file lies in a folder shared by the tests.
 */
#include "desktop/proxy_manager.h"
#include "desktop/system_proxy.h"
#include "support/fake_command_runner.h"
#include "support/file_contents.h"
#include "support/log_capture.h"
#include "support/session_bus.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using nelmo::test::FakeCommandRunner;

namespace {

const SystemProxyTarget kTarget{.port = 7890, .bypass = {"localhost", "*.local"}};

DesktopEnvironment gnomeAt(const QString& home) {
    return {.home = home, .family = DesktopFamily::gnome};
}

// The output is trimmed because the tools end it with a newline, so results compare with bare
// text.
QString readBack(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// gsettings prints values as GVariant text: a string comes back with its quotes, as in 'manual',
// and a port as a plain 7890.
QString gsettingsGet(const QString& schema, const QString& key) {
    return readBack("gsettings", {"get", schema, key});
}

// GNOME's proxy keys as a user set them up: an automatic proxy from a PAC address.
QMap<std::pair<QString, QString>, QString> usersAutomaticProxy() {
    // Values are held in the text form gsettings prints, quotes included, so that they can be
    // compared with what is put back.
    QMap<std::pair<QString, QString>, QString> keys{
        {{"org.gnome.system.proxy", "mode"}, "'auto'"},
        {{"org.gnome.system.proxy", "autoconfig-url"}, "'http://pac.example/p.pac'"},
        {{"org.gnome.system.proxy", "ignore-hosts"}, "['localhost']"}};
    // Three kinds with a host and a port each add six keys to the three above, all at "not set".
    for (const char* kind : {"http", "https", "socks"}) {
        keys[{QStringLiteral("org.gnome.system.proxy.") + kind, "host"}] = "''";
        keys[{QStringLiteral("org.gnome.system.proxy.") + kind, "port"}] = "0";
    }
    return keys;
}

} // namespace

class TestSystemProxy : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString savedPath() const { return m_dir.filePath("desktop_proxy_saved.json"); }

private Q_SLOTS:
    // A file left by an earlier test would be taken for the user's saved settings and change what
    // the next turnOff does.
    void init() { QFile::remove(savedPath()); }

    void withoutHomeNothingRuns() {
        FakeCommandRunner runner;
        SystemProxy proxy(runner, savedPath(), [] {
            return DesktopEnvironment{.home = std::nullopt, .family = DesktopFamily::gnome};
        });
        // A known desktop family is not enough: without a home folder both directions answer false
        // before any command is run.
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QVERIFY(!test::await(proxy.turnOff()));
        QVERIFY(runner.commands.isEmpty());
    }

    // Settings that cannot be read, and so not saved, are not changed.
    void missingToolStopsTheBatch() {
        FakeCommandRunner runner;
        // The tool fails to start on the very first command, the read. Nothing is then known about
        // the user's settings, so the batch ends with that one command and no file is written.
        runner.outcomes["gsettings"] = CommandOutcome{.started = false, .exitCode = -1, .standardError = {}};
        SystemProxy proxy(runner, savedPath(), [] { return gnomeAt("/h"); });
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QCOMPARE(runner.commands.size(), 1);
        QVERIFY(!QFile::exists(savedPath()));
    }

    void refusedCommandIsReportedAndTheRestStillRuns() {
        test::LogCapture log;
        FakeCommandRunner runner;
        runner.gsettings = usersAutomaticProxy();
        // Only the writes are refused, so the read still succeeds and the settings are saved. Each
        // of the eight writes is then tried although the one before it failed, and the batch as a
        // whole answers false.
        runner.outcomes["gsettings set"] =
            CommandOutcome{.started = true, .exitCode = 1, .standardError = "bad value"};
        SystemProxy proxy(runner, savedPath(), [] { return gnomeAt("/h"); });
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QCOMPARE(runner.commands.size(), 1 + 8);
        QVERIFY(log.lines(LogLevel::warning).first().contains("exited 1: bad value"));
    }

    void requestsQueueBehindTheRunningBatchAndOnlyTheLastWaits() {
        FakeCommandRunner runner;
        runner.gsettings = usersAutomaticProxy();
        // While the runner holds its commands, the first batch is stuck at its read, which gives
        // the two later requests time to queue.
        runner.holding = true;
        SystemProxy proxy(runner, savedPath(), [] { return gnomeAt("/h"); });
        std::optional<bool> first, replaced, last;
        // The task is taken by value so that the coroutine frame keeps it after the call returns.
        // The results go to locals of the test by reference, so the test has to wait for the last
        // one before it ends.
        auto run = [](QCoro::Task<bool> task, std::optional<bool>& into) -> QCoro::Task<void> {
            into = co_await task;
        };
        run(proxy.turnOn(kTarget), first);
        // This request waits until the turnOff below takes its place. It never runs, but its
        // caller still gets an answer.
        run(proxy.turnOn({.port = 1234, .bypass = {}}), replaced);
        run(proxy.turnOff(), last);
        QCOMPARE(runner.commands.size(), 1);
        runner.release();
        QVERIFY(test::waitUntil([&] { return last.has_value(); }));
        QVERIFY(first.value_or(false) && replaced.value_or(false) && *last);
        // Read and switched on; read again and put back, the mode last.
        QCOMPARE(runner.commands.size(), 1 + 8 + 1 + 8);
        QCOMPARE(runner.commands.last().arguments,
                 (QStringList{"set", "org.gnome.system.proxy", "mode", "'auto'"}));
        QCOMPARE(runner.gsettings, usersAutomaticProxy());
        QVERIFY(!QFile::exists(savedPath()));
    }

    void managerFollowsTheProxyState() {
        FakeCommandRunner runner;
        runner.gsettings = usersAutomaticProxy();
        SystemProxy proxy(runner, savedPath(), [] { return gnomeAt("/h"); });
        ProxyManager manager(proxy);
        // systemProxy is on while isStart is off: the wish alone must not switch the desktop over.
        const ProxyState stopped{
            .isStart = false, .systemProxy = true, .bassDomain = {"localhost"}, .port = 7890};
        // At start the user's own settings are only read.
        manager.onProxyState(stopped);
        QVERIFY(test::waitUntil([&] { return !runner.commands.isEmpty(); }));
        manager.onProxyState(stopped);
        // Passing the same state a second time costs no command.
        QCOMPARE(runner.commands.size(), 1);
        QCOMPARE(runner.gsettings, usersAutomaticProxy());
        ProxyState running = stopped;
        running.isStart = true;
        manager.onProxyState(running);
        // One read from the start, then a read and eight writes for switching on, ten in all.
        QVERIFY(test::waitUntil([&] { return runner.commands.size() == 1 + 1 + 8; }));
        running.bassDomain.append("*.local");
        manager.onProxyState(running);
        // A changed bypass list while running costs eight writes and no new read, since a read now
        // would find the application's own settings instead of the user's.
        QVERIFY(test::waitUntil([&] { return runner.commands.size() == 10 + 8; }));
        // Index 10 is the mode, the first write of the new batch, and index 11 the bypass list.
        QCOMPARE(runner.commands.at(11).arguments.last(), "['localhost', '*.local']");
        manager.onProxyState(stopped);
        QVERIFY(test::waitUntil([&] { return runner.gsettings == usersAutomaticProxy(); }));
    }

    // The saved settings come back after a crash only while the desktop still points at the
    // application; settings the user changed since stay, and so does a proxy that is not the
    // application's at a start.
    void savedSettingsComeBackOnlyOverTheApplicationsOwn() {
        {
            // This object goes away without turnOff, which leaves the saved file behind as a crash
            // would.
            FakeCommandRunner runner;
            runner.gsettings = usersAutomaticProxy();
            SystemProxy crashed(runner, savedPath(), [] { return gnomeAt("/h"); });
            QVERIFY(test::await(crashed.turnOn(kTarget)));
        }
        FakeCommandRunner runner;
        runner.gsettings = usersAutomaticProxy();
        runner.gsettings[{"org.gnome.system.proxy", "mode"}] = "'manual'";
        // The port equals the application's but the host does not, so a matching port alone must
        // not count as the application's proxy.
        runner.gsettings[{"org.gnome.system.proxy.http", "host"}] = "'proxy.corp'";
        runner.gsettings[{"org.gnome.system.proxy.http", "port"}] = "7890";
        const auto changedByTheUser = runner.gsettings;
        SystemProxy next(runner, savedPath(), [] { return gnomeAt("/h"); });
        QVERIFY(test::await(next.turnOff(7890)));
        QCOMPARE(runner.gsettings, changedByTheUser);
        // The saved settings are out of date once the user has chosen others, so the file goes
        // even though nothing was put back.
        QVERIFY(!QFile::exists(savedPath()));
        // Now there is no saved file either, and a foreign proxy still has to stay as it is.
        QVERIFY(test::await(next.turnOff(7890)));
        QCOMPARE(runner.gsettings, changedByTheUser);
    }

    // A leftover of a run that saved nothing (an older version's) is switched off, not kept as the
    // user's.
    void aLeftoverWithoutSavedSettingsIsSwitchedOff() {
        FakeCommandRunner runner;
        runner.gsettings = usersAutomaticProxy();
        runner.gsettings[{"org.gnome.system.proxy", "mode"}] = "'manual'";
        runner.gsettings[{"org.gnome.system.proxy.http", "host"}] = "'127.0.0.1'";
        runner.gsettings[{"org.gnome.system.proxy.http", "port"}] = "7890";
        SystemProxy proxy(runner, savedPath(), [] { return gnomeAt("/h"); });
        QVERIFY(test::await(proxy.turnOn(kTarget)));
        QVERIFY(test::await(proxy.turnOff()));
        QCOMPARE(runner.gsettings.value({"org.gnome.system.proxy", "mode"}), "'none'");
    }

    void gsettingsRoundTrip() {
        test::TempHome home;
        // The keyfile backend keeps settings in a file under the configuration folder instead of
        // dconf, and the tools started below inherit the choice.
        qputenv("GSETTINGS_BACKEND", "keyfile");
        // A mode other than the default 'none' is set first, so that putting it back can be told
        // from merely switching off.
        readBack("gsettings", {"set", "org.gnome.system.proxy", "mode", "auto"});
        ProcessCommandRunner runner;
        SystemProxy proxy(runner, savedPath(), [&] { return gnomeAt(home.path()); });
        QVERIFY(test::await(proxy.turnOn({.port = 7890, .bypass = {"localhost", "a'b"}})));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), "'manual'");
        // GVariant text changes to double quotes for an entry that holds a single quote, so a'b
        // went through as one entry.
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "ignore-hosts"), "['localhost', \"a'b\"]");
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "port"), "7890");
        QVERIFY(test::await(proxy.turnOff()));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), "'auto'");
        // The list was never set before turnOn, so what returns here is the default of the schema.
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "ignore-hosts"),
                 "['localhost', '127.0.0.0/8', '::1']");
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.http", "host"), "''");
        qunsetenv("GSETTINGS_BACKEND");
    }

    void kwriteconfigRoundTrip() {
        test::TempHome home;
        test::SessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        QDBusConnection listener = QDBusConnection::connectToBus(bus.address(), "kio-listener");
        // The empty service name accepts the signal from any sender, which is needed because the
        // tool that sends it gets a fresh bus name on each run.
        QVERIFY(listener.connect({}, "/KIO/Scheduler", "org.kde.KIO.Scheduler", "reparseSlaveConfiguration",
                                 this, SLOT(onKioReparse(QString))));
        const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // The commands inherit this address, so their signal goes to the private bus where the
        // listener is. The old value is put back at the end.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        ProcessCommandRunner runner;
        SystemProxy proxy(runner, savedPath(), [&] {
            return DesktopEnvironment{.home = home.path(), .family = DesktopFamily::kde5};
        });
        const QString file = home.path() + "/.config/kioslaverc";
        auto read = [&](const QString& key) {
            return readBack("kreadconfig5", {"--file", file, "--group", "Proxy Settings", "--key", key});
        };
        QVERIFY(test::await(proxy.turnOn(kTarget)));
        QCOMPARE(read("ProxyType"), "1");
        QCOMPARE(read("NoProxyFor"), "localhost,*.local");
        QCOMPARE(read("httpsProxy"), "https://127.0.0.1:7890");
        // Running KDE applications are told to read the settings again.
        QVERIFY(test::waitUntil([&] { return m_kioReparses == 1; }));
        QVERIFY(test::await(proxy.turnOff()));
        // Put back as they were: not set at all.
        QCOMPARE(read("ProxyType"), "");
        QCOMPARE(read("socksProxy"), "");
        QVERIFY(!test::readFile(file).contains("127.0.0.1"));
        // Putting the settings back has to be announced as well, hence the second signal.
        QVERIFY(test::waitUntil([&] { return m_kioReparses == 2; }));
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
        QDBusConnection::disconnectFromBus("kio-listener");
    }

public Q_SLOTS:
    // The connection above finds this slot by its text, so name and parameter have to match that
    // string.
    void onKioReparse(const QString&) { ++m_kioReparses; }

private:
    int m_kioReparses = 0;
};

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "tst_system_proxy.moc"
