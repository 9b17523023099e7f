// Texts are read on every rebuild of a screen: the cost of an accessor call in the current locale and in a
// locale without a catalogue, of a plural, and of reading a catalogue on its locale's first use.
#include "l10n/app_localizations.h"
#include "l10n/catalogue_registry.h"
#include "l10n/message_catalogue.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace nelmo;

namespace {

void BM_PlainAccessor(benchmark::State& state) {
    const AppLocalizations& l = AppLocalizations::load(LocaleId::of(state.range(0) ? "en" : "de", {}, "DE"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.networkSpeedMonitorTitle());
    }
}
BENCHMARK(BM_PlainAccessor)->Arg(1)->Arg(0);

void BM_PluralAccessor(benchmark::State& state) {
    const AppLocalizations& l = AppLocalizations::load(LocaleId::of("en"));
    qint64 count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.minutesAgo(count++ % 60));
    }
}
BENCHMARK(BM_PluralAccessor);

void BM_ReadEnglishCatalogue(benchmark::State& state) {
    const QString path = QDir(CatalogueRegistry::resourceFolder()).filePath("en.json");
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessageCatalogue::readFile("en", path));
    }
}
BENCHMARK(BM_ReadEnglishCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
