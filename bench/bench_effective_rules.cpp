// The effective routing rules view's load over the stand-in core (the composition, the stored current
// profile and its database as the application has them): the set-up inputs, the effective
// configuration built from the profile and the rows paired with the added rules, until the view's model
// holds them. With 1,000 added rules against 10; the run ends with the ratio of the two.

#include "event_loop_spin.h"
#include "l10n/app_localizations.h"
#include "ratio_reporter.h"
#include "support/monitor_world.h"
#include "ui/settings/effective_rules_view_model.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace nelmo;

namespace {

constexpr int kLoadLimitMs = 60'000;

test::MonitorWorld& world() {
    static std::unique_ptr<test::MonitorWorld> started = [] {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        auto made = std::make_unique<test::MonitorWorld>();
        if (!made->start()) {
            qFatal("the stand-in core did not start");
        }
        return made;
    }();
    return *started;
}

// Argument: the number of added rules of the current profile.
void BM_EffectiveRulesLoad(benchmark::State& state) {
    test::MonitorWorld& outside = world();
    outside.clearRules();
    const auto count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        outside.putProfileRule(QStringLiteral("DOMAIN-SUFFIX,site%1.example,DIRECT").arg(i));
    }
    if (!bench::spinUntil([&] { return outside.setUpInputLines().size() == count; }, kLoadLimitMs)) {
        state.SkipWithError("the rules were not stored");
        return;
    }
    EffectiveRulesViewModel model;
    for (auto _ : state) {
        model.reload();
        if (!bench::spinUntil([&] { return !model.loading(); }, kLoadLimitMs) ||
            model.totalCount() != count) {
            state.SkipWithError("the load did not give every rule");
            return;
        }
    }
}
BENCHMARK(BM_EffectiveRulesLoad)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_EffectiveRulesLoad/1000", "BM_EffectiveRulesLoad/10");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("load with 1,000 added rules / with 10: %.2f\n", ratio);
    }
    benchmark::Shutdown();
    return 0;
}
