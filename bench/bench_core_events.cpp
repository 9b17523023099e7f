// Core log events at 10,000 per second, pushed by the stand-in core through the real link to a listener:
// how fast they arrive, the longest time the main loop was kept from running (a 1 ms ticker's gap) and
// the CPU time the application spent on them (the stand-in is another process).
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "event_loop_spin.h"
#include "models/log.h"
#include "qt_benchmark_main.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace nelmo;
using namespace nelmo::bench;
using namespace std::chrono_literals;

namespace {

// Counts log events and ends the wait for a burst; the other callbacks of the interface are left
// empty. loop points at an event loop only while an iteration waits in it and is null the rest of
// the time.
struct CountingListener : CoreEventListener {
    int logs = 0;
    int target = 0;
    QEventLoop* loop = nullptr;
    void onLog(const Log&) override {
        // The count must hit target exactly, so quit is called once per burst; a later event is
        // still counted but ends nothing.
        if (++logs == target && loop) {
            loop->quit();
        }
    }
    void onDelay(const Delay&) override {}
    void onRequest(const TrackerInfo&) override {}
    void onLoaded(const QString&) override {}
    void onCrash(const QString&) override {}
};

void BM_LogEventsAt10kPerSecond(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString control = dir.filePath(QStringLiteral("control.sock"));
    // Set before the service starts its process, because a child process inherits the environment
    // as it is at its launch.
    qputenv("NELMO_STANDIN_CONTROL", control.toUtf8());
    CoreEventManager events;
    CountingListener listener;
    events.addListener(&listener);
    CoreServiceOptions options;
    options.socketPath = makeUnixSocketPath();
    // events and listener are declared before service, so they are destroyed after it.
    options.events = &events;
    CoreService service(options);
    if (!preloadCore(service, state)) {
        return;
    }
    QLocalSocket controller;
    controller.connectToServer(control);
    if (!controller.waitForConnected(3000)) {
        state.SkipWithError("no control socket");
        return;
    }
    qint64 longestGap = 0;
    double seconds = 0;
    for (auto _ : state) {
        listener.logs = 0;
        listener.target = count;
        QEventLoop loop;
        listener.loop = &loop;
        // Bounds the wait if events go missing: 50,000 events at 10,000 per second take 5 s, and
        // the limit is 50,000 / 5 + 10,000 = 20,000 ms. With the loop as context, the timer dies
        // with it.
        QTimer::singleShot(count / 5 + 10'000, &loop, &QEventLoop::quit);
        QElapsedTimer ticker;
        ticker.start();
        qint64 lastTick = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = ticker.elapsed();
            // A blocked loop delays the tick, so the block shows up as a longer gap. The 1 ms
            // interval itself is part of each gap.
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
        });
        tick.start();
        QElapsedTimer clock;
        clock.start();
        controller.write(
            QStringLiteral(R"({"burst":{"type":"log","count":%1,"perSecond":10000}})").arg(count).toUtf8() +
            '\n');
        controller.flush();
        loop.exec();
        // The loop is local to this iteration; an event arriving later would otherwise call quit
        // through a dangling pointer.
        listener.loop = nullptr;
        seconds = double(clock.nsecsElapsed()) / 1e9;
        tick.stop();
        state.SetIterationTime(seconds);
    }
    state.counters["received"] = listener.logs;
    // Uses the events that arrived, not those asked for, so a burst cut off by the time limit
    // still gives its true rate.
    state.counters["events_per_s"] = double(listener.logs) / seconds;
    state.counters["longest_block_ms"] = double(longestGap);
    run(service.destroy(), 5000);
}
BENCHMARK(BM_LogEventsAt10kPerSecond)
    ->Arg(50'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()
