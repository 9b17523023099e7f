// Reading and writing a record list through its descriptor: the cost every stored or sent record pays.
#include "common/record.h"

#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

struct Entry {
    qint64 id = 0;
    QString name;
    Mode mode = Mode::rule;
    std::optional<int> delay;
    QList<QString> tags;
    bool operator==(const Entry&) const = default;
    // The descriptor ties each JSON key to its member.
    static constexpr auto describe() {
        return record<Entry>("Entry", field("id", &Entry::id), field("name", &Entry::name),
                             field("mode", &Entry::mode), field("delay", &Entry::delay),
                             field("tags", &Entry::tags));
    }
};

QList<Entry> entries(int count) {
    QList<Entry> out;
    for (int i = 0; i < count; ++i) {
        // The ids lie above 2^53, where a double no longer holds every integer (near this value
        // they are 16 apart), so they survive only if handled as integers. The delay is empty for
        // each multiple of 7, 0 included: entries 0, 7 and 14 have none, entry 8 has 8.
        out.append({130000000000000000 + i,
                    QStringLiteral("proxy-%1").arg(i),
                    Mode::global,
                    i % 7 ? std::optional(i) : std::nullopt,
                    {QStringLiteral("a"), QStringLiteral("b")}});
    }
    return out;
}

void BM_WriteJson(benchmark::State& state) {
    const auto list = entries(int(state.range(0)));
    for (auto _ : state) {
        // Both stages are timed: building the JSON value and turning it into text.
        benchmark::DoNotOptimize(serializeJson(toJson(list)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteJson)->Arg(10000);

void BM_ReadJson(benchmark::State& state) {
    // Written once before the loop, so only parsing and conversion to entries are timed.
    const QByteArray text = serializeJson(toJson(entries(int(state.range(0)))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fromJson<QList<Entry>>(parseJson(text)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadJson)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
