// A large profile (5,000 proxies, 100 groups, 200,000 rules) set up through the real link and controller
// against the stand-in core, in a temporary home:
// - BM_ForcedSetup: ten forced set-ups in a row, the core loading each: the longest gap of a 1 ms timer on
//   the main thread (goal: at most 16 ms) and the longest main-thread CPU time between two ticks, and the
//   resident memory once settled after the first and after the tenth set-up (goal: at most 1.2 times),
//   with the longest gap while the application hands the freed heap back after the burst. It runs first,
//   so that the memory figures are this benchmark's own.
// - BM_ProxiesToGroups: the groups built from a getProxies report of some 5 MB (that profile loaded plus
//   extra proxies), end to end (goal: at most 40 ms; the stand-in's own time to make the report included),
//   with the main thread's probe as above, and the same parse and build in one thread alone.
// - BM_BareParseAndSerialise: the core's getConfig document parsed and serialised by the JSON library
//   alone, on one thread.
// - BM_EffectiveConfigPath: what the application spends (CPU time of all its threads) on a forced set-up
//   whose core answers getConfig from memory and loads nothing: the reply line parsed, the effective
//   configuration built, its YAML written to config.yaml, and the main thread's share of that CPU time.
//   The run ends with the ratio of the two (goal: at most 3).
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "core/service/core_service.h"
#include "core/service/unix_socket_path.h"
#include "generated_profile.h"
#include "process_memory.h"
#include "ratio_reporter.h"
#include "stall_probe.h"
#include "storage/app_path.h"
#include "support/fake_controller_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sys/resource.h>

using namespace nelmo;

namespace {

constexpr qint64 kProfileId = 7;
constexpr int kSetupLimitMs = 300'000;
// Longer than the application waits after its last set-up before it hands the freed heap back (2 s).
constexpr int kSettleMs = 3000;

const QStringList& largeProfileArguments() {
    static const QStringList arguments{QStringLiteral("--proxies"), QStringLiteral("5000"),
                                       QStringLiteral("--groups"),  QStringLiteral("100"),
                                       QStringLiteral("--rules"),   QStringLiteral("200000")};
    return arguments;
}

const std::string& largeProfileYaml() {
    static const std::string text = bench::generatedProfileYaml(largeProfileArguments());
    return text;
}

// The profile as the core hands it back: parsed, its rules under "rule".
const std::string& largeConfigReplyJson() {
    static const std::string text = [] {
        json::object config = parseJson(bench::generatedProfileJson(largeProfileArguments())).as_object();
        json::object renamed;
        for (auto& entry : config) {
            renamed.emplace(entry.key() == "rules" ? json::string_view("rule") : entry.key(),
                            std::move(entry.value()));
        }
        return json::serialize(renamed);
    }();
    return text;
}

// The process's CPU time, all threads, in seconds.
double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double heapMiB() {
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Runs the task on a nested event loop (no busy waiting, so the CPU time is the work's); false when it
// did not end within the limit.
template <class T>
bool runToEnd(QCoro::Task<T> task, int limitMs) {
    QEventLoop loop;
    bool ended = false;
    auto runner = [&]() -> QCoro::Task<void> {
        co_await task;
        ended = true;
        loop.quit();
    };
    auto running = runner();
    if (!ended) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ended;
}

// The main thread's CPU time, in seconds.
double mainThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs the event loop for a while: work left to the loop (the heap's release on a worker) settles.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The home, link, controller and state of one stand-in core started with the given scenario.
class SetupWorld {
public:
    explicit SetupWorld(const std::string& scenario) {
        QFile file(QDir(AppPath::instance().homeDirPath()).filePath(QStringLiteral("bench-scenario.json")));
        file.open(QIODevice::WriteOnly);
        file.write(scenario.data(), qint64(scenario.size()));
        file.close();
        qputenv("NELMO_STANDIN_SCENARIO", file.fileName().toUtf8());
        CoreServiceOptions options;
        options.socketPath = makeUnixSocketPath();
        options.events = &m_events;
        m_service = std::make_unique<CoreService>(options);
        m_core = std::make_unique<CoreController>(*m_service);
        m_controller = std::make_unique<AppController>(*m_core);
        Profile profile;
        profile.id = kProfileId;
        m_state.stored.profile = profile;
        SetupState setup;
        setup.profileId = kProfileId;
        m_state.settings.setup = setup;
        m_state.settings.params = SetupParams{{}, QStringLiteral("http://127.0.0.1/t")};
    }
    ~SetupWorld() { runToEnd(m_service->destroy(), 10'000); }

    bool start() {
        QFile profile(AppPath::instance().getProfilePath(QString::number(kProfileId)));
        QDir().mkpath(QFileInfo(profile).path());
        if (!profile.open(QIODevice::WriteOnly)) {
            return false;
        }
        profile.write(largeProfileYaml().data(), qint64(largeProfileYaml().size()));
        profile.close();
        return runToEnd(m_controller->attach(&m_view, m_state.pieces()), 10'000) &&
               runToEnd(m_controller->connectCore(), 30'000) && runToEnd(m_controller->initCore(), 30'000) &&
               m_service->isCompleted();
    }

    bool forcedSetup() { return runToEnd(m_controller->applyProfile(true), kSetupLimitMs); }

    CoreController& core() { return *m_core; }
    const test::FakeGroupsAccess& groups() const { return m_state.groups; }

private:
    QObject m_view;
    CoreEventManager m_events;
    test::FakeControllerState m_state;
    std::unique_ptr<CoreService> m_service;
    std::unique_ptr<CoreController> m_core;
    std::unique_ptr<AppController> m_controller;
};

// The world of the running benchmark; it ends before the application object does, since the link needs
// the event loop to shut down.
std::unique_ptr<SetupWorld> g_world;

SetupWorld* startWorld(benchmark::State& state, const std::string& scenario) {
    g_world.reset();
    g_world = std::make_unique<SetupWorld>(scenario);
    if (!g_world->start()) {
        state.SkipWithError("the stand-in core did not start");
        return nullptr;
    }
    return g_world.get();
}

void BM_ForcedSetup(benchmark::State& state) {
    // The core reads and loads the large profile as it would a real one.
    SetupWorld* const world = startWorld(state, "{}");
    if (!world) {
        return;
    }
    double longestStallMs = 0;
    double longestBusyMs = 0;
    double stallQueuedMs = 0;
    double firstRss = 0;
    int setups = 0;
    const double startRss = bench::residentMiB();
    for (auto _ : state) {
        bench::StallProbe probe;
        if (!world->forcedSetup()) {
            state.SkipWithError("the set-up did not end");
            return;
        }
        if (probe.longestMs() > longestStallMs) {
            longestStallMs = probe.longestMs();
            stallQueuedMs = probe.longestQueuedMs();
        }
        longestBusyMs = std::max(longestBusyMs, probe.longestBusyMs());
        if (++setups == 1) {
            state.PauseTiming();
            settle(kSettleMs);
            firstRss = bench::residentMiB();
            state.ResumeTiming();
        }
    }
    // The application hands the freed heap back while the loop settles; the main thread waits meanwhile
    // for any allocation of its own.
    const auto releaseProbe = std::make_unique<bench::StallProbe>();
    settle(kSettleMs);
    state.counters["release_stall_ms"] = releaseProbe->longestMs();
    const double lastRss = bench::residentMiB();
    state.counters["stall_ms"] = longestStallMs;
    state.counters["stall_queued_ms"] = stallQueuedMs;
    state.counters["busy_ms"] = longestBusyMs;
    state.counters["groups"] = double(world->groups().groupList.size());
    state.counters["rss_start_MiB"] = startRss;
    state.counters["rss_1st_MiB"] = firstRss;
    state.counters["rss_10th_MiB"] = lastRss;
    state.counters["rss_ratio"] = firstRss > 0 ? lastRss / firstRss : 0;
    state.counters["heap_MiB"] = heapMiB();
    g_world.reset();
}
BENCHMARK(BM_ForcedSetup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_ProxiesToGroups(benchmark::State& state) {
    // The large profile loaded, and extra proxies that make the report some 5 MB.
    SetupWorld* const world = startWorld(state, R"({"bigProxies":19000})");
    if (!world || !world->forcedSetup() || world->groups().groupList.isEmpty()) {
        state.SkipWithError("the set-up failed");
        return;
    }
    const auto report = [&]() -> QCoro::Task<QByteArray> {
        auto asking = world->core().getProxies();
        const ProxiesData data = co_await asking;
        co_return serializeJson(toJson(data));
    };
    QByteArray reply;
    runToEnd([&]() -> QCoro::Task<void> { reply = co_await report(); }(), 30'000);
    // The same work in this thread alone: the report's text parsed and built into groups.
    constexpr int kInProcessRuns = 5;
    QElapsedTimer inProcess;
    inProcess.start();
    for (int run = 0; run < kInProcessRuns; ++run) {
        ComputeGroupsState built{
            parseJson(reply), ProxiesSortType::none, {}, {}, QStringLiteral("https://example.net/204")};
        benchmark::DoNotOptimize(toGroups(built));
    }
    state.counters["in_process_ms"] = double(inProcess.nsecsElapsed()) / 1e6 / kInProcessRuns;
    double longestStallMs = 0;
    double longestBusyMs = 0;
    for (auto _ : state) {
        bench::StallProbe probe;
        std::size_t groups = 0;
        const bool ended = runToEnd(
            [&]() -> QCoro::Task<void> {
                auto building = world->core().getProxiesGroups(QStringLiteral("https://example.net/204"), {},
                                                               {}, ProxiesSortType::none);
                groups = std::size_t((co_await building).size());
            }(),
            30'000);
        if (!ended || groups == 0) {
            state.SkipWithError("no groups");
            return;
        }
        longestStallMs = std::max(longestStallMs, probe.longestMs());
        longestBusyMs = std::max(longestBusyMs, probe.longestBusyMs());
    }
    state.counters["reply_MB"] = double(reply.size()) / 1e6;
    state.counters["stall_ms"] = longestStallMs;
    state.counters["busy_ms"] = longestBusyMs;
    g_world.reset();
}
BENCHMARK(BM_ProxiesToGroups)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_BareParseAndSerialise(benchmark::State& state) {
    const std::string& text = largeConfigReplyJson();
    for (auto _ : state) {
        const double before = cpuSeconds();
        benchmark::DoNotOptimize(json::serialize(json::parse(text)));
        state.SetIterationTime(cpuSeconds() - before);
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_BareParseAndSerialise)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_EffectiveConfigPath(benchmark::State& state) {
    // The core answers getConfig with the large profile from memory and loads nothing at set-up.
    SetupWorld* const world =
        startWorld(state, R"({"overrides":{"getConfig":{"reply":)" + largeConfigReplyJson() +
                              R"(},"setupConfig":{"reply":""}}})");
    if (!world) {
        return;
    }
    double wallMs = 0;
    double cpu = 0;
    double mainCpu = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double before = cpuSeconds();
        const double mainBefore = mainThreadCpuSeconds();
        if (!world->forcedSetup()) {
            state.SkipWithError("the set-up did not end");
            return;
        }
        const double spent = cpuSeconds() - before;
        state.SetIterationTime(spent);
        cpu += spent;
        mainCpu += mainThreadCpuSeconds() - mainBefore;
        wallMs += double(wall.nsecsElapsed()) / 1e6;
    }
    state.counters["wall_ms"] = wallMs / double(state.iterations());
    state.counters["main_cpu_share"] = cpu > 0 ? mainCpu / cpu : 0;
    state.counters["yaml_MB"] = double(QFileInfo(AppPath::instance().configFilePath()).size()) / 1e6;
    g_world.reset();
}
BENCHMARK(BM_EffectiveConfigPath)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    // Everything the application touches lies in a temporary home, made before the paths are first read.
    const QTemporaryDir home;
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home.path() + u'/' + QString::fromLatin1(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, path.toUtf8());
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_EffectiveConfigPath", "BM_BareParseAndSerialise");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_world.reset();
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf(
            "effective configuration path / bare JSON parse and serialise (CPU time): %.2f (goal <= 3)\n",
            ratio);
    }
    benchmark::Shutdown();
    return 0;
}
