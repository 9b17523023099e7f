// Log bursts against the logs page's list: 10,000 lines a second for 10 s pushed into the log list on
// the main thread while the list model follows it (one hand-over per 300 ms). Reports the main thread's
// longest stall and its own work in it (the stall probe), and the hand-overs. Goal: no stall over 16 ms.
#include "qt_benchmark_main.h"
#include "stall_probe.h"
#include "state/runtime_notifiers.h"
#include "ui/monitor/logs_view_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

constexpr int kLinesPerMillisecond = 10;
constexpr qint64 kRunMs = 10'000;

void BM_FollowedLogsBurst(benchmark::State& state) {
    for (auto _ : state) {
        Logs logs(QStringLiteral("logs"));
        LogsViewModel model(logs);

        qint64 handOvers = 0;
        QObject::connect(&model, &FollowedListModel::rowsFollowed, [&] { ++handOvers; });

        QElapsedTimer run;
        run.start();
        int line = 0;
        QTimer pusher;
        pusher.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pusher, &QTimer::timeout, [&] {
            // Catch up with the wall clock, so a stall does not lower the rate.
            const qint64 due = std::min(run.elapsed(), kRunMs) * kLinesPerMillisecond;
            for (; line < due; ++line) {
                logs.addLog(
                    Log{.logLevel = LogLevel::info,
                        .payload =
                            QStringLiteral("[%1] connection to 192.0.2.10:443 matched rule MATCH").arg(line),
                        .dateTime = QStringLiteral("2024-05-01 08:30:00")});
            }
        });
        bench::StallProbe stalls;
        pusher.start(1);
        while (run.elapsed() < kRunMs + 400) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.counters["lines"] = double(line);
        state.counters["longest_stall_ms"] = stalls.longestMs();
        state.counters["longest_busy_ms"] = stalls.longestBusyMs();
        state.counters["goal_stall_ms"] = 16;
        state.counters["hand_overs"] = double(handOvers);
        state.counters["rows"] = double(model.rowCount());
    }
}

} // namespace

BENCHMARK(BM_FollowedLogsBurst)->Iterations(1)->Unit(benchmark::kSecond);

NELMO_QT_BENCHMARK_MAIN();
