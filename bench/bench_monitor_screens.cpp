// The monitoring screens in a real window offscreen over the stand-in core (QT_QPA_PLATFORM=offscreen).
//
// Logs burst: the logs page open (or, for comparison, an empty page) while the core pushes 10,000 log
// lines a second for 10 s. Reports the longest gap between ticks of a 1 ms probe timer (the main
// thread's longest stall, goal: at most 16 ms), how much of it the thread waited for a processor, the
// gaps' 95th percentile, the most processor time the main thread spent within one gap (its longest busy
// stretch), the longest time between two drawn frames and the frames dropped (a spinning square keeps
// the window drawing, so each 16.7 ms past a frame's slot is one frame missed).
//
// Log row: what making one row of the logs list costs the layout that needs it (what the row makes
// between frames is not counted): a burst's first hand-over makes a screenful of rows at once.
//
// Dashboard second: every card shown; one second's update (a traffic sample and the totals) into the
// state container, timed until the window has drawn it.

#include "monitor_bench_world.h"
#include "qt_benchmark_main.h"
#include "stall_probe.h"
#include "state/store.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <memory>

using namespace nelmo;

namespace {

constexpr qint64 kBurstMs = 10'000;
constexpr qint64 kSettleMs = 500;
constexpr int kDashboardSeconds = 60;
constexpr double kBurstStallGoalMs = 16;

// The window with `page` in it, shown; none when the QML does not build.
std::unique_ptr<QQuickWindow> showPage(QQmlEngine& engine, const char* page) {
    return bench::showMonitorWindow(
        engine, QByteArray(page) + " {\n        id: page\n        anchors.fill: parent\n    }",
        bench::kKeepDrawingQml);
}

void runFor(qint64 ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Argument 0: an empty page, what the stream costs without the list; 1: the logs page.
void BM_LogsPageBurst(benchmark::State& state) {
    test::MonitorWorld& outside = bench::monitorWorld();
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        std::unique_ptr<QQuickWindow> window = showPage(engine, state.range(0) != 0 ? "LogsView" : "Item");
        if (!window) {
            state.SkipWithError("the page does not build");
            return;
        }
        runFor(kSettleMs);

        bench::FrameTimer frames(*window);
        bench::StallProbe probe;
        if (!outside.control(
                QStringLiteral(R"({"burst": {"type": "log", "count": 100000, "perSecond": 10000}})"))) {
            state.SkipWithError("the stand-in refused the burst");
            return;
        }
        runFor(kBurstMs + kSettleMs);
        frames.report(state);
        state.counters["longest_stall_ms"] = probe.longestMs();
        state.counters["stall_queued_ms"] = probe.longestQueuedMs();
        state.counters["p95_stall_ms"] = probe.p95Ms();
        state.counters["longest_busy_ms"] = probe.longestBusyMs();
        state.counters["stall_goal_ms"] = kBurstStallGoalMs;
    }
}
BENCHMARK(BM_LogsPageBurst)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LogRowMade(benchmark::State& state) {
    bench::monitorWorld();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Nelmo\nLogItem {}\n", QUrl::fromLocalFile(QStringLiteral("/Row.qml")));
    const QVariantMap line{{QStringLiteral("payload"), QStringLiteral("burst 4242")},
                           {QStringLiteral("logLevel"), QStringLiteral("info")},
                           {QStringLiteral("dateTime"), QStringLiteral("2024-05-01 08:30:00")},
                           {QStringLiteral("chipHeight"), 32}};
    for (auto _ : state) {
        const std::unique_ptr<QObject> row(component.createWithInitialProperties(line));
        if (!row) {
            state.SkipWithError("the row does not build");
            return;
        }
        state.PauseTiming();
        // What the row left for later finds it gone.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LogRowMade)->Unit(benchmark::kMicrosecond);

void BM_DashboardSecond(benchmark::State& state) {
    Store& store = bench::monitorWorld().store();
    QQmlApplicationEngine engine;
    std::unique_ptr<QQuickWindow> window = showPage(engine, "DashboardView");
    if (!window) {
        state.SkipWithError("the page does not build");
        return;
    }
    runFor(kSettleMs);
    bool drawn = false;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
    double updateMs = 0;
    double longestUpdateMs = 0;
    double untilDrawnMs = 0;
    qint64 seconds = 0;
    for (auto _ : state) {
        for (int second = 0; second < kDashboardSeconds; ++second) {
            const Traffic sample{.up = Number(qint64(1024 * (second % 7 + 1))),
                                 .down = Number(qint64(4096 * (second % 5 + 1)))};
            QElapsedTimer clock;
            clock.start();
            drawn = false;
            store.trafficsProvider.addTraffic(sample);
            store.totalTrafficProvider.update([&](Traffic total) {
                total.up = Number(total.up.toDouble() + sample.up.toDouble());
                total.down = Number(total.down.toDouble() + sample.down.toDouble());
                return total;
            });
            const double update = double(clock.nsecsElapsed()) / 1e6;
            updateMs += update;
            longestUpdateMs = std::max(longestUpdateMs, update);
            window->update();
            while (!drawn && clock.elapsed() < 1000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            untilDrawnMs += double(clock.nsecsElapsed()) / 1e6;
            ++seconds;
        }
    }
    state.counters["update_ms"] = updateMs / double(seconds);
    state.counters["longest_update_ms"] = longestUpdateMs;
    state.counters["until_drawn_ms"] = untilDrawnMs / double(seconds);
}
BENCHMARK(BM_DashboardSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_GUI_BENCHMARK_MAIN();
