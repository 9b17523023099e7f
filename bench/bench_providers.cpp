// The state container on its hot paths: request events appended to the bounded requests list with a
// watcher (no copy of the list per event), and the one-second run-time tick with the values that
// select from it.
#include "state/store.h"

#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

TrackerInfo request(int index) {
    TrackerInfo info;
    info.id = QString::number(index);
    info.chains = {QStringLiteral("DIRECT")};
    return info;
}

// One append per iteration; run with 1,000,000 iterations, the list full after the first 1,000.
void BM_RequestsAppendWithWatcher(benchmark::State& state) {
    Store store(StoreServices{}, buildAppStateOverrides(AppState()));
    qsizetype seen = 0;
    auto watcher =
        store.requestsProvider.listen([&](const FixedList<TrackerInfo>& list) { seen = list.size(); });
    const TrackerInfo info = request(1);
    for (auto _ : state) {
        store.requestsProvider.addRequest(info);
    }
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestsAppendWithWatcher)->Iterations(1000000);

// One run-time tick while the start flag, the configuration and the view mode are watched.
void BM_RunTimeTick(benchmark::State& state) {
    Store store(StoreServices{}, buildAppStateOverrides(AppState()));
    auto isStart = store.isStartProvider.listen([](bool) {});
    auto config = store.configProvider.listen([](const Config&) {});
    auto mode = store.viewModeProvider.listen([](ViewMode) {});
    qint64 runTime = 0;
    for (auto _ : state) {
        store.runTimeProvider.set(runTime += 1000);
    }
    state.counters["isStartComputes"] = double(store.isStartProvider.computeCount());
}
BENCHMARK(BM_RunTimeTick);

} // namespace
BENCHMARK_MAIN();
