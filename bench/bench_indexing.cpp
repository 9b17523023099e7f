// Order keys: the cost of moving one rule among a profile's added rules, at the list's ends, in the middle
// and in the worst case where repeated insertions at one place lengthen the keys.
#include "common/indexing.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace nelmo;
using indexing::generateKeyBetween;

namespace {

void BM_AppendKeys(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<QString> last;
        for (int i = 0; i < state.range(0); ++i) {
            last = generateKeyBetween(last, std::nullopt);
        }
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendKeys)->Arg(10000);

// Always just above the same key: every sixth insertion makes the keys one character longer.
void BM_InsertAtOnePlace(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<QString> upper = QStringLiteral("a1");
        for (int i = 0; i < state.range(0); ++i) {
            upper = generateKeyBetween(QStringLiteral("a0"), upper);
        }
        benchmark::DoNotOptimize(upper);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertAtOnePlace)->Arg(1000);

void BM_RandomInserts(benchmark::State& state) {
    for (auto _ : state) {
        QRandomGenerator random(7);
        QStringList keys;
        keys.reserve(state.range(0));
        for (int i = 0; i < state.range(0); ++i) {
            const auto at = random.bounded(int(keys.size()) + 1);
            keys.insert(at, generateKeyBetween(at > 0 ? std::optional(keys[at - 1]) : std::nullopt,
                                               at < keys.size() ? std::optional(keys[at]) : std::nullopt));
        }
        benchmark::DoNotOptimize(keys);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RandomInserts)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
