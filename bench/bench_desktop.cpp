// The desktop's bursts: the tray state changes on every group refresh and selection, and each change
// of the port or the bypass list while running rewrites the desktop's proxy settings. Run offscreen
// (QT_QPA_PLATFORM=offscreen); the proxy settings go to GNOME's key-file back end in a temporary home.

#include "desktop/command_runner.h"
#include "desktop/system_proxy.h"
#include "desktop/tray_presenter.h"
#include "qt_benchmark_main.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace nelmo;

constexpr int kTrayChanges = 100;
constexpr int kProxyRequests = 10;

// 100 tray states in a row, each differing from the one before (the port, as a group refresh would
// change the groups): the menu is rebuilt each time, the icon set only when its image changes.
void BM_TrayRebuildBurst(benchmark::State& state) {
    TrayPresenter tray([](TrayAction) {});
    TrayState tray_state{.isStart = true, .locale = QStringLiteral("en")};
    int port = 0;
    for (auto _ : state) {
        for (int change = 0; change < kTrayChanges; ++change) {
            tray_state.port = ++port;
            tray.update(tray_state);
        }
    }
    state.counters["menu entries"] = double(tray.menu().actions().size());
}
BENCHMARK(BM_TrayRebuildBurst)->Unit(benchmark::kMillisecond);

// Counts the commands it hands on to the real runner.
class CountingRunner final : public CommandRunner {
public:
    QCoro::Task<CommandOutcome> run(Command command) override {
        ++commands;
        auto running = m_runner.run(std::move(command));
        co_return co_await running;
    }
    int commands = 0;

private:
    ProcessCommandRunner m_runner;
};

QString gsettingsPort() {
    QProcess tool;
    tool.start(
        QStringLiteral("gsettings"),
        {QStringLiteral("get"), QStringLiteral("org.gnome.system.proxy.socks"), QStringLiteral("port")});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Ten switch-ons with new ports asked at once, as ten quick proxy-state changes: the batch that runs
// finishes, the waiting one is replaced by each newer request, so two batches run and the desktop ends
// on the last port.
void BM_SystemProxyBurst(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    CountingRunner runner;
    SystemProxy proxy(runner, home.filePath(QStringLiteral("desktop_proxy_saved.json")), [&] {
        return DesktopEnvironment{.home = home.path(), .family = DesktopFamily::gnome};
    });
    int lastPort = 20000;
    for (auto _ : state) {
        bool settled = false;
        auto burst = [&]() -> QCoro::Task<void> {
            std::vector<QCoro::Task<bool>> requests;
            for (int request = 0; request < kProxyRequests; ++request) {
                requests.push_back(
                    proxy.turnOn({.port = ++lastPort, .bypass = {QStringLiteral("localhost")}}));
            }
            for (QCoro::Task<bool>& request : requests) {
                co_await request;
            }
            settled = true;
        };
        auto running = burst();
        const QDeadlineTimer deadline(30000);
        while (!settled && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        }
        if (!settled) {
            state.SkipWithError("the burst did not settle");
            break;
        }
    }
    state.counters["commands per burst"] = double(runner.commands) / double(state.iterations());
    if (gsettingsPort() != QString::number(lastPort)) {
        state.SkipWithError("the desktop did not end on the last port");
    }
}
BENCHMARK(BM_SystemProxyBurst)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

NELMO_QT_WIDGETS_BENCHMARK_MAIN()
