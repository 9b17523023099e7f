#include "desktop/proxy_manager.h"
#include "desktop/system_proxy.h"
#include "support/fake_command_runner.h"
#include "support/log_capture.h"
#include "support/session_bus.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

using namespace nelmo;
using nelmo::test::FakeCommandRunner;

namespace {

const SystemProxyTarget kTarget{.port = 7890, .bypass = {"localhost", "*.local"}};

DesktopEnvironment gnomeAt(const QString& home) {
    return {.home = home, .family = DesktopFamily::gnome};
}

QString readBack(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString gsettingsGet(const QString& schema, const QString& key) {
    return readBack("gsettings", {"get", schema, key});
}

} // namespace

class TestSystemProxy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutHomeNothingRuns() {
        FakeCommandRunner runner;
        SystemProxy proxy(
            runner, [] { return DesktopEnvironment{.home = std::nullopt, .family = DesktopFamily::gnome}; });
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QVERIFY(!test::await(proxy.turnOff()));
        QVERIFY(runner.commands.isEmpty());
    }

    void missingToolStopsTheBatch() {
        FakeCommandRunner runner;
        runner.outcomes["gsettings"] = CommandOutcome{.started = false, .exitCode = -1, .standardError = {}};
        SystemProxy proxy(runner, [] { return gnomeAt("/h"); });
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QCOMPARE(runner.commands.size(), 1);
    }

    void refusedCommandIsReportedAndTheRestStillRuns() {
        test::LogCapture log;
        FakeCommandRunner runner;
        runner.outcomes["gsettings"] =
            CommandOutcome{.started = true, .exitCode = 1, .standardError = "bad value"};
        SystemProxy proxy(runner, [] { return gnomeAt("/h"); });
        QVERIFY(!test::await(proxy.turnOn(kTarget)));
        QCOMPARE(runner.commands.size(), 8);
        QVERIFY(log.lines(LogLevel::warning).first().contains("exited 1: bad value"));
    }

    void requestsQueueBehindTheRunningBatchAndOnlyTheLastWaits() {
        FakeCommandRunner runner;
        runner.holding = true;
        SystemProxy proxy(runner, [] { return gnomeAt("/h"); });
        std::optional<bool> first, replaced, last;
        auto run = [](QCoro::Task<bool> task, std::optional<bool>& into) -> QCoro::Task<void> {
            into = co_await task;
        };
        run(proxy.turnOn(kTarget), first);
        run(proxy.turnOn({.port = 1234, .bypass = {}}), replaced);
        run(proxy.turnOff(), last);
        QCOMPARE(runner.commands.size(), 1);
        runner.release();
        QVERIFY(test::waitUntil([&] { return last.has_value(); }));
        QVERIFY(first.value_or(false) && replaced.value_or(false) && *last);
        QCOMPARE(runner.commands.size(), 9);
        QCOMPARE(runner.commands.last().arguments,
                 (QStringList{"set", "org.gnome.system.proxy", "mode", "none"}));
    }

    void managerFollowsTheProxyState() {
        FakeCommandRunner runner;
        SystemProxy proxy(runner, [] { return gnomeAt("/h"); });
        ProxyManager manager(proxy);
        const ProxyState stopped{
            .isStart = false, .systemProxy = true, .bassDomain = {"localhost"}, .port = 7890};
        manager.onProxyState(stopped);
        QCOMPARE(runner.commands.size(), 1);
        manager.onProxyState(stopped);
        QCOMPARE(runner.commands.size(), 1);
        ProxyState running = stopped;
        running.isStart = true;
        manager.onProxyState(running);
        QVERIFY(test::waitUntil([&] { return runner.commands.size() == 9; }));
        running.bassDomain.append("*.local");
        manager.onProxyState(running);
        QVERIFY(test::waitUntil([&] { return runner.commands.size() == 17; }));
        QCOMPARE(runner.commands.at(10).arguments.last(), "['localhost', '*.local']");
    }

    void gsettingsRoundTrip() {
        test::TempHome home;
        qputenv("GSETTINGS_BACKEND", "keyfile");
        ProcessCommandRunner runner;
        SystemProxy proxy(runner, [&] { return gnomeAt(home.path()); });
        QVERIFY(test::await(proxy.turnOn({.port = 7890, .bypass = {"localhost", "a'b"}})));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), "'manual'");
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "ignore-hosts"), "['localhost', \"a'b\"]");
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "port"), "7890");
        QVERIFY(test::await(proxy.turnOff()));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), "'none'");
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.http", "host"), "'127.0.0.1'");
        qunsetenv("GSETTINGS_BACKEND");
    }

    void kwriteconfigRoundTrip() {
        test::TempHome home;
        test::SessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        QDBusConnection listener = QDBusConnection::connectToBus(bus.address(), "kio-listener");
        QVERIFY(listener.connect({}, "/KIO/Scheduler", "org.kde.KIO.Scheduler", "reparseSlaveConfiguration",
                                 this, SLOT(onKioReparse(QString))));
        const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        ProcessCommandRunner runner;
        SystemProxy proxy(
            runner, [&] { return DesktopEnvironment{.home = home.path(), .family = DesktopFamily::kde5}; });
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
        QCOMPARE(read("ProxyType"), "0");
        QCOMPARE(read("socksProxy"), "socks://127.0.0.1:7890");
        QVERIFY(test::waitUntil([&] { return m_kioReparses == 2; }));
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
        QDBusConnection::disconnectFromBus("kio-listener");
    }

public Q_SLOTS:
    void onKioReparse(const QString&) { ++m_kioReparses; }

private:
    int m_kioReparses = 0;
};

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "tst_system_proxy.moc"
