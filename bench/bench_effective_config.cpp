// Building and encoding the effective configuration of a large profile (5,000 proxies, 100 groups,
// 200,000 rules), against a bare parse and serialise of the same document with the JSON library. The
// run ends with the ratio of the two; the goal is at most 3. BM_ScriptMainThread: what a script
// profile's evaluation costs the main thread (its CPU time from the call until the result is back).
#include "controller/global_state.h"
#include "generated_profile.h"
#include "profile/make_real_profile.h"
#include "profile/script_engine.h"
#include "profile/yaml.h"
#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <string>

using namespace nelmo;

namespace {

const std::string& largeProfileJson() {
    static const std::string text = bench::generatedProfileJson(
        {QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
         QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("200000"),
         QStringLiteral("--providers"), QStringLiteral("4")});
    return text;
}

MakeRealProfileState largeState() {
    MakeRealProfileState state;
    state.profilesPath = QStringLiteral("/home/user/.local/share/nelmo/profiles");
    state.profileId = 7;
    state.rawConfig = parseJson(largeProfileJson()).as_object();
    state.overrideDns = true;
    state.appendSystemDns = true;
    state.defaultUA = QStringLiteral("NELMO/v1.0.0 clash-verge Platform/linux");
    for (int i = 0; i < 50; ++i) {
        state.addedRules.append(
            Rule{.id = i + 1, .value = QStringLiteral("DOMAIN-SUFFIX,s%1.example,MATCH").arg(i)});
    }
    return state;
}

void BM_ParseAndSerialiseJson(benchmark::State& state) {
    const std::string& text = largeProfileJson();
    for (auto _ : state) {
        benchmark::DoNotOptimize(json::serialize(json::parse(text)));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseAndSerialiseJson)->Unit(benchmark::kMillisecond);

// What one set-up pays off the main thread: the worker's copy of the input, the build and the YAML text.
void BM_BuildAndEncodeYaml(benchmark::State& state) {
    const MakeRealProfileState input = largeState();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Yaml::encodeUtf8(makeRealProfile(input)));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(largeProfileJson().size()));
}
BENCHMARK(BM_BuildAndEncodeYaml)->Unit(benchmark::kMillisecond);

// A script that returns the large profile unchanged: the engine's parse of the embedded configuration
// and the walk back into a map, within the default limits.
void BM_IdentityScript(benchmark::State& state) {
    const std::string source =
        "      function main(c) { return c }\n      main(" + largeProfileJson() + ")\n    ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateScript(source));
    }
}
BENCHMARK(BM_IdentityScript)->Unit(benchmark::kMillisecond);

// The main thread's CPU time, in seconds.
double mainThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The script returns a small map, so that what the main thread pays is the hand-over of the large one.
void BM_ScriptMainThread(benchmark::State& state) {
    const json::object profile = parseJson(largeProfileJson()).as_object();
    const QString script = QStringLiteral("function main(c) { return { mode: 'rule' } }");
    for (auto _ : state) {
        json::object config = profile;
        const double before = mainThreadCpuSeconds();
        QEventLoop loop;
        auto running = [&]() -> QCoro::Task<void> {
            auto evaluation = globalState().handleEvaluate(script, config);
            benchmark::DoNotOptimize(co_await evaluation);
            loop.quit();
        }();
        if (!running.isReady()) {
            loop.exec();
        }
        state.SetIterationTime(mainThreadCpuSeconds() - before);
    }
    state.counters["MB"] = double(largeProfileJson().size()) / 1e6;
}
BENCHMARK(BM_ScriptMainThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // The script's hand-over resumes on this thread's event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_BuildAndEncodeYaml", "BM_ParseAndSerialiseJson");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("build and encode / bare JSON parse and serialise: %.2f (goal <= 3)\n", ratio);
    }
    benchmark::Shutdown();
    return 0;
}
