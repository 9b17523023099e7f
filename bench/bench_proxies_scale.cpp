// The proxies screen at the scale of the largest subscriptions users report: 20,000 proxies in 200
// groups, loaded by the stand-in core in a temporary home. A 1 ms timer on the main thread measures the
// longest stall (goal: at most 100 ms anywhere) in each step a user takes, in order:
// - BM_TakeUp: the stored profile set up in the core and its groups taken up, the screen open on
//   another page (as at start, where the dashboard holds it);
// - BM_OpenScreen: the screen made anew in the tab style, to its first frame;
// - BM_SwitchTabs: ten group tabs chosen one after another across the bar, each to its drawn page;
// - BM_FlickList: the list style with every group unfolded, scrolled from top to bottom one step per
//   frame at the list's top flick speed; also the frame intervals (goal: p95 at most 16.7 ms);
// - BM_TestAll: the screen shown, which tests every group's members at once, until every proxy has its
//   answer.
// Run under a display (Xvfb) for real frames; NELMO_SCALE_PROXIES and NELMO_SCALE_GROUPS size the
// profile (for comparing with a smaller one in the same session).

#include "app/window_drawing.h"
#include "proxies_world.h"
#include "stall_probe.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace nelmo;
using namespace nelmo::bench;

namespace {

constexpr double kStallGoalMs = 100;
constexpr double kFrameGoalMs = 16.7;
constexpr double kFramesPerSecond = 60;
constexpr int kTabSwitches = 10;
constexpr int kAnswerPollMs = 100;

int sizeFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

std::unique_ptr<ProxiesWorld> g_world;

ProxiesWorld& world() {
    if (!g_world) {
        g_world = std::make_unique<ProxiesWorld>(QStringList{
            QStringLiteral("--proxies"), QString::number(sizeFromEnvironment("NELMO_SCALE_PROXIES", 20000)),
            QStringLiteral("--groups"), QString::number(sizeFromEnvironment("NELMO_SCALE_GROUPS", 200)),
            QStringLiteral("--rules"), QStringLiteral("200")});
        g_world->useStyle(ProxiesType::tab);
        g_world->showScreen(QStringLiteral("noGroups"));
    }
    return *g_world;
}

void reportStall(benchmark::State& state, StallProbe& probe) {
    state.counters["stall_ms"] = probe.longestMs();
    state.counters["busy_ms"] = probe.longestBusyMs();
    state.counters["stall_goal_ms"] = kStallGoalMs;
}

void BM_TakeUp(benchmark::State& state) {
    ProxiesWorld& scene = world();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        StallProbe probe;
        scene.takeUpProfile();
        scene.waitFrame();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        reportStall(state, probe);
    }
    qsizetype members = 0;
    for (const Group& group : scene.store().groupsProvider.value()) {
        members += group.all.size();
    }
    state.counters["groups"] = double(scene.store().groupsProvider.value().size());
    state.counters["members"] = double(members);
}
BENCHMARK(BM_TakeUp)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenScreen(benchmark::State& state) {
    ProxiesWorld& scene = world();
    for (auto _ : state) {
        StallProbe probe;
        state.SetIterationTime(scene.showScreen(QStringLiteral("proxyRow")) / 1000);
        reportStall(state, probe);
    }
}
BENCHMARK(BM_OpenScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SwitchTabs(benchmark::State& state) {
    ProxiesWorld& scene = world();
    QObject* tabs = scene.findShown(QStringLiteral("groupTabBar"))->property("tabs").value<QObject*>();
    const int count = tabs->property("count").toInt();
    QList<double> switchMs;
    for (auto _ : state) {
        StallProbe probe;
        for (int step = 1; step <= kTabSwitches; ++step) {
            QElapsedTimer clock;
            clock.start();
            QMetaObject::invokeMethod(tabs, "select", Q_ARG(int, step*(count - 1) / kTabSwitches));
            // The page follows the tab in the frame after the choice.
            scene.waitFrame();
            scene.waitFrame();
            switchMs.append(double(clock.nsecsElapsed()) / 1e6);
        }
        state.SetIterationTime(percentile(switchMs, 1) / 1000);
        reportStall(state, probe);
    }
    state.counters["switch_p50_ms"] = percentile(switchMs, 0.5);
    state.counters["switch_max_ms"] = percentile(switchMs, 1);
}
BENCHMARK(BM_SwitchTabs)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FlickList(benchmark::State& state) {
    ProxiesWorld& scene = world();
    scene.useStyle(ProxiesType::list);
    scene.unfoldAll();
    scene.showScreen(QStringLiteral("proxyCard"));
    QQuickItem* list = scene.findShown(QStringLiteral("proxiesList"));
    const double stride = list->property("maximumFlickVelocity").toDouble() / kFramesPerSecond;
    QList<double> intervals;
    for (auto _ : state) {
        list->setProperty("contentY", 0);
        scene.waitFrame();
        StallProbe probe;
        QElapsedTimer clock;
        QElapsedTimer run;
        run.start();
        bool atEnd = false;
        // Each step on the interface thread, once the render thread has swapped the frame; a step still
        // queued at the end goes with the context.
        auto stepping = std::make_unique<QObject>();
        QObject::connect(&scene.window(), &QQuickWindow::frameSwapped, stepping.get(), [&] {
            if (clock.isValid()) {
                intervals.append(double(clock.nsecsElapsed()) / 1e6);
            }
            clock.restart();
            const double end = list->property("contentHeight").toDouble() +
                               list->property("originY").toDouble() - list->height();
            const double next = list->property("contentY").toDouble() + stride;
            atEnd = next >= end;
            list->setProperty("contentY", std::min(next, end));
        });
        test::waitUntil([&atEnd] { return atEnd; }, 10 * ProxiesWorld::waitMs);
        stepping.reset();
        state.SetIterationTime(double(run.nsecsElapsed()) / 1e9);
        reportStall(state, probe);
    }
    state.counters["frames"] = double(intervals.size());
    state.counters["frame_p50_ms"] = percentile(intervals, 0.5);
    state.counters["frame_p95_ms"] = percentile(intervals, 0.95);
    state.counters["frame_max_ms"] = percentile(intervals, 1);
    state.counters["frame_goal_ms"] = kFrameGoalMs;
    state.counters["step_px"] = stride;
    scene.useStyle(ProxiesType::tab);
}
BENCHMARK(BM_FlickList)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Whether every one of the proxies has an answer under some test URL.
bool allAnswered(Store& store, const QSet<QString>& proxies) {
    QSet<QString> answered;
    for (const auto& [url, delays] : store.delayDataSourceProvider.value()) {
        for (const auto& [name, delay] : delays) {
            if (delay.has_value() && *delay != 0 && proxies.contains(name)) {
                answered.insert(name);
            }
        }
    }
    return answered.size() == proxies.size();
}

void BM_TestAll(benchmark::State& state) {
    ProxiesWorld& scene = world();
    scene.showScreen(QStringLiteral("proxyRow"));
    // A member that is a group is tested as the proxy it leads to, itself a member of some group.
    const QList<Group> groups = scene.store().currentGroupsStateProvider.value().value;
    QSet<QString> proxies;
    for (const Group& group : groups) {
        for (const Proxy& proxy : group.all) {
            proxies.insert(proxy.name);
        }
    }
    for (const Group& group : scene.store().groupsProvider.value()) {
        proxies.remove(group.name);
    }
    bool answered = false;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        StallProbe probe;
        scene.controller().toPage(PageLabel::dashboard);
        QElapsedTimer poll;
        poll.start();
        test::waitUntil(
            [&] {
                // Counting walks every answer: not at every turn of the loop, whose stalls it would add to.
                if (poll.elapsed() < kAnswerPollMs) {
                    return false;
                }
                poll.restart();
                answered = allAnswered(scene.store(), proxies);
                return answered;
            },
            ProxiesWorld::waitMs);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        reportStall(state, probe);
        scene.controller().toPage(PageLabel::account);
    }
    state.counters["proxies"] = double(proxies.size());
    state.counters["all_answered"] = answered ? 1 : 0;
}
BENCHMARK(BM_TestAll)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_world.reset();
    return 0;
}
