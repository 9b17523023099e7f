// What the built program costs while nobody touches it, on its own X display and session bus (a tray host
// stands in for the desktop's), signed in to the stand-in panel whose subscription is the generated
// profile (5,000 proxies in 100 groups, 200,000 rules), with the stand-in core beside it:
// - idle: the share of one core the program takes over a minute on the home page, connected (the rings
//   spreading), and over a minute closed to the tray;
// - memory: the resident memory with the window open on the home page (the proxies list beside it), after
//   30 s closed to the tray, and after the window is shown again and runs delay tests of all proxies and
//   a stream of logs for the given minutes, as a ratio to the first figure; also the shown figure again
//   after the window has stayed open for 30 s more.
// Each figure is printed beside its goal. The program's own process only: the core is not counted.

#include "generated_profile.h"
#include "process_memory.h"
#include "qt_benchmark_main.h"
#include "storage/preferences.h"
#include "support/dbus_menu.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/status_notifier_watcher.h"
#include "support/stored_home.h"
#include "support/temp_home.h"
#include "support/xvfb_display.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <benchmark/benchmark.h>
#include <map>
#include <unistd.h>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kProfileId = 5353;
constexpr int kStartLimitMs = 180'000;
constexpr int kIdleSeconds = 60;
// A close to the tray pauses drawing 5 s after the window goes.
constexpr int kCloseLimitMs = 20'000;
constexpr int kHiddenSettleSeconds = 30;
constexpr int kShownSettleSeconds = 30;
// After a hide, drawing stops 5 s later (a quick hide and show never pauses).
constexpr int kHidePauseSeconds = 6;
constexpr double kShownIdleGoalPercent = 5;
constexpr double kHiddenIdleGoalPercent = 0.5;
constexpr double kShownMemoryGoalMiB = 150;
constexpr double kHiddenMemoryGoalMiB = 60;
constexpr double kGrowthGoal = 1.1;

QByteArray bigProfile() {
    static const QByteArray profile = QByteArray::fromStdString(bench::generatedProfileYaml(
        {QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
         QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("200000")}));
    return profile;
}

// Spins this process's event loop (the in-process panel and tray host answer meanwhile).
template <class Predicate>
bool spinUntil(Predicate done, qint64 limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void spinFor(qint64 ms) {
    spinUntil([] { return false; }, ms);
}

// The CPU time a process has used, in seconds (user and system, all its threads).
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(fields.value(11).toLongLong() + fields.value(12).toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// How often each of the process's threads was switched out (woken up again), voluntarily or not, by
// thread id.
std::map<QString, qint64> contextSwitches(qint64 pid) {
    std::map<QString, qint64> switches;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:")) {
                switches[task] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
    }
    return switches;
}

// The switches between two readings, of the threads alive at both: a thread that ended meanwhile takes
// its count with it, and its whole count would otherwise come off the figure.
qint64 switchesBetween(const std::map<QString, qint64>& before, const std::map<QString, qint64>& after) {
    qint64 total = 0;
    for (const auto& [task, count] : after) {
        if (const auto found = before.find(task); found != before.end()) {
            total += count - found->second;
        }
    }
    return total;
}

struct Idle {
    double percent = 0;
    double wakeupsPerSecond = 0;
};

Idle idleOver(qint64 pid, int seconds) {
    const double cpuBefore = cpuSeconds(pid);
    const std::map<QString, qint64> switchesBefore = contextSwitches(pid);
    QElapsedTimer clock;
    clock.start();
    spinFor(qint64(seconds) * 1000);
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    return {.percent = 100 * (cpuSeconds(pid) - cpuBefore) / elapsed,
            .wakeupsPerSecond = double(switchesBetween(switchesBefore, contextSwitches(pid))) / elapsed};
}

// One run of the program, signed in, on the home page with the big profile current.
class ProgramOnDesktop {
public:
    ProgramOnDesktop()
        : m_panel(test::demoPanelDataWithoutUpdate()) {
        m_panel.store().subscription.profile = QString::fromUtf8(bigProfile());
        m_connection.emplace(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("footprint")));
        m_watcher = std::make_unique<test::StatusNotifierWatcher>(*m_connection);
        QDir().mkpath(homeDir());
        Config config;
        config.appSettingProps.minimizeOnExit = true;
        config.appSettingProps.openLogs = true;
        config.patchClashConfig.mixedPort = test::freePort();
        m_ready = !m_display.name().isEmpty() && m_watcher->isServing() &&
                  test::storeCurrentProfile(homeDir(), kProfileId, bigProfile(), config);
        Preferences(homeDir() + QStringLiteral("/shared_preferences.json"))
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
        if (m_ready) {
            m_window.clear();
            m_launch.emplace(environment());
            m_ready = spinUntil([&] { return m_launch->said("[APP] initialised") && coreWas("setupConfig"); },
                                kStartLimitMs);
        }
    }
    ~ProgramOnDesktop() {
        m_launch.reset();
        m_watcher.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("footprint"));
    }
    ProgramOnDesktop(const ProgramOnDesktop&) = delete;
    ProgramOnDesktop& operator=(const ProgramOnDesktop&) = delete;

    bool ready() const { return m_ready; }
    qint64 pid() { return m_launch->process().processId(); }

    // The core was asked to start listening: the home turns protected with the groups it has.
    bool connect() {
        m_window.act(QStringLiteral("press Connect"));
        return spinUntil([&] { return coreWas("startListener"); }, kStartLimitMs);
    }
    // Closed to the tray: the window's own close button, with closing set to hide.
    bool hide() {
        m_window.act(QStringLiteral("press Close window"));
        return spinUntil([&] { return m_launch->said("[APP] pause\n"); }, kCloseLimitMs);
    }
    // Shown again by the tray's "Show window".
    bool show() {
        if (m_watcher->registeredItems().isEmpty()) {
            return false;
        }
        const test::DbusMenuClient tray(*m_connection, m_watcher->registeredItems().constLast());
        const std::optional<int> id = tray.idOf(QStringLiteral("Show window"));
        return id && tray.click(*id) &&
               spinUntil([&] { return m_launch->said("[APP] resume\n"); }, kStartLimitMs);
    }
    // Tells the stand-in core; false when it cannot be reached.
    bool control(const QByteArray& command) {
        QLocalSocket socket;
        socket.connectToServer(controlPath());
        if (!socket.waitForConnected(5000)) {
            return false;
        }
        socket.write(command + '\n');
        socket.flush();
        return socket.waitForReadyRead(5000) && socket.readAll().contains("\"ok\"");
    }
    void act(const QString& line) { m_window.act(line); }

private:
    bool coreWas(const QString& method) const { return test::recordedMethods(recordPath()).contains(method); }
    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    // The program's home as it finds it under this run's data folder.
    QString homeDir() const { return m_home.filePath(QStringLiteral(".local/share/com.nelmo.app")); }
    QString controlPath() const { return m_home.filePath(QStringLiteral("control.sock")); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        // The tree the tests read is written after every animated frame: not part of the program's cost.
        environment.remove(QStringLiteral("NELMO_ACCESSIBLE_TREE"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display.name()));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("NELMO_STANDIN_CONTROL"), controlPath());
        return environment;
    }

    test::TempHome m_home;
    test::XvfbDisplay m_display;
    test::SessionBus m_bus;
    test::StandinPanelFixture m_panel;
    std::optional<QDBusConnection> m_connection;
    std::unique_ptr<test::StatusNotifierWatcher> m_watcher;
    test::ProgramWindow m_window{m_home.path()};
    std::optional<test::ProgramLaunch> m_launch;
    bool m_ready = false;
};

void BM_IdleShownAndHidden(benchmark::State& state) {
    for (auto _ : state) {
        ProgramOnDesktop program;
        if (!program.ready() || !program.connect()) {
            state.SkipWithError("the program did not come up connected");
            return;
        }
        spinFor(5000);
        const Idle shown = idleOver(program.pid(), kIdleSeconds);
        state.counters["shown_pct"] = shown.percent;
        state.counters["shown_goal_pct"] = kShownIdleGoalPercent;
        state.counters["shown_wakeups_per_s"] = shown.wakeupsPerSecond;
        // A page that blocks closing keeps the window shown: no hidden figure then.
        state.counters["closed_to_tray"] = program.hide() ? 1 : 0;
        if (state.counters["closed_to_tray"] == 0) {
            continue;
        }
        spinFor(kHidePauseSeconds * 1000);
        const Idle hidden = idleOver(program.pid(), kIdleSeconds);
        state.counters["hidden_pct"] = hidden.percent;
        state.counters["hidden_goal_pct"] = kHiddenIdleGoalPercent;
        state.counters["hidden_wakeups_per_s"] = hidden.wakeupsPerSecond;
    }
}
BENCHMARK(BM_IdleShownAndHidden)->Iterations(1)->Unit(benchmark::kSecond);

// The argument: the minutes of delay tests and logs after the window is shown again.
void BM_MemoryShownHiddenAndAfterTraffic(benchmark::State& state) {
    const qint64 trafficMs = state.range(0) * 60'000;
    for (auto _ : state) {
        ProgramOnDesktop program;
        if (!program.ready() || !program.connect()) {
            state.SkipWithError("the program did not come up connected");
            return;
        }
        spinFor(5000);
        const QString pid = QString::number(program.pid());
        const double shown = bench::residentMiB(pid);
        state.counters["shown_MiB"] = shown;
        state.counters["shown_goal_MiB"] = kShownMemoryGoalMiB;
        // The first figure may fall in the heap a set-up takes for a moment, given back once the groups
        // are quiet; this one is what the window holds while it stays open.
        spinFor(kShownSettleSeconds * 1000);
        state.counters["shown_settled_MiB"] = bench::residentMiB(pid);
        // Without a close to the tray (a page that blocks closing) the traffic runs on the shown window.
        state.counters["closed_to_tray"] = program.hide() ? 1 : 0;
        if (state.counters["closed_to_tray"] == 1) {
            spinFor(kHiddenSettleSeconds * 1000);
            state.counters["hidden_MiB"] = bench::residentMiB(pid);
            state.counters["hidden_goal_MiB"] = kHiddenMemoryGoalMiB;
            if (!program.show()) {
                state.SkipWithError("the window did not come back");
                return;
            }
        }
        QElapsedTimer clock;
        clock.start();
        // Logs at 100 a second throughout, and a delay test of the current group every 20 s.
        program.control(QByteArrayLiteral(R"({"burst":{"type":"log","count":)") +
                        QByteArray::number(trafficMs / 10) + R"(,"perSecond":100}})");
        while (clock.elapsed() < trafficMs) {
            program.act(QStringLiteral("press Delay Test"));
            spinFor(std::min<qint64>(20'000, trafficMs - clock.elapsed()));
        }
        const double after = bench::residentMiB(pid);
        state.counters["after_traffic_MiB"] = after;
        state.counters["growth"] = after / shown;
        state.counters["growth_goal"] = kGrowthGoal;
    }
}
BENCHMARK(BM_MemoryShownHiddenAndAfterTraffic)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()
