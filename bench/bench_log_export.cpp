// Exporting the log list encodes up to 1000 entries on a worker: the cost of the encoding itself, with
// 4 KiB payloads, and of cutting the addresses out of an error text before it is logged or shown.
#include "controller/log_export.h"
#include "net/url_redaction.h"

#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

void BM_EncodeLogs(benchmark::State& state) {
    QList<Log> logs;
    for (int i = 0; i < 1000; ++i) {
        logs.append(
            {LogLevel::info, QString(4096, QChar(u'a' + i % 26)), QStringLiteral("2026-03-01 10:00:00")});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeLogs(logs));
    }
}
BENCHMARK(BM_EncodeLogs)->Unit(benchmark::kMillisecond);

void BM_RedactErrorText(benchmark::State& state) {
    const QString text =
        QStringLiteral("Error transferring https://user:pw@sub.example/api/v1/client/subscribe?"
                       "token=SECRET - server replied: Not Found");
    for (auto _ : state) {
        benchmark::DoNotOptimize(redactUrls(text));
    }
}
BENCHMARK(BM_RedactErrorText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
