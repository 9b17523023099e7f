// Saving the configuration: debounced after every change, and synchronous on the main thread, so the
// whole write (serialising, the temporary file, fsync and rename) must stay short.
#include "models/config.h"
#include "storage/preferences.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

// A configuration whose JSON is about `bytes` long, grown through its hosts.
Config configOfSize(qsizetype bytes) {
    Config config;
    for (int i = 0; serializeJson(toJson(config)).size() < bytes; ++i) {
        config.patchClashConfig.hosts.insert(QStringLiteral("host-%1.lan").arg(i),
                                             QStringLiteral("192.168.1.%1").arg(i % 250));
    }
    return config;
}

void BM_SaveConfig(benchmark::State& state) {
    QTemporaryDir dir;
    Preferences preferences(dir.filePath(QStringLiteral("shared_preferences.json")));
    const Config config = configOfSize(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(preferences.saveConfig(config));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveConfig)->Arg(20 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
