// Start-up of the built program against a bare Qt Quick Material window built the same way, side by
// side in one run: the time from starting the process to its first drawn frame, the time to the
// initialised mark with a stored profile of 5,000 proxies and 200,000 rules (the stand-in core beside it
// loads it), and the resident memory one second after the mark (after the first frame for the bare
// window). The two programs are measured once in blocks (means) and once started in turn (medians), so
// that a change in the machine's load between the blocks does not land on one program only. The program runs
// on the platform the run is given (QT_QPA_PLATFORM), in temporary homes whose dashboard asks no public-IP
// service. Each home is started once before measuring, so the geo data copy of a first start is not counted.

#include "event_loop_spin.h"
#include "generated_profile.h"
#include "process_memory.h"
#include "program_home.h"
#include "qt_benchmark_main.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <map>

using namespace nelmo;
using namespace nelmo::bench;

namespace {

constexpr int kLaunchLimitMs = 180000;
constexpr int kSettleMs = 1000;

struct Launch {
    double firstFrameMs = 0;
    double initialisedMs = 0;
    double residentMiB = 0;
};

// Starts the program, waits for its first frame (and for the initialised mark when asked), lets it
// settle, reads its resident memory and ends it.
Launch launch(const QString& program, const QProcessEnvironment& environment, bool untilInitialised) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray output;
    QObject::connect(&process, &QProcess::readyReadStandardOutput,
                     [&] { output += process.readAllStandardOutput(); });
    Launch result;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    const bool framed = spinUntil(
        [&] {
            if (!result.firstFrameMs && output.contains("first frame")) {
                result.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            }
            if (!result.initialisedMs && output.contains("[APP] initialised")) {
                result.initialisedMs = double(clock.nsecsElapsed()) / 1e6;
            }
            return result.firstFrameMs && (!untilInitialised || result.initialisedMs);
        },
        kLaunchLimitMs);
    if (!framed) {
        std::fprintf(stderr, "%s did not start in time:\n%s\n", qPrintable(program), output.constData());
        std::exit(1);
    }
    spinUntil([] { return false; }, kSettleMs);
    result.residentMiB = residentMiB(QString::number(process.processId()));
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

const QString bareWindow = QStringLiteral(NELMO_BIN_DIR "/bare_quick_window");
const QString application = QStringLiteral(NELMO_BIN_DIR "/nelmo");

// The bare window's figures, for the ratios of the application's.
std::map<std::string, double> g_bare;

void report(benchmark::State& state, const std::vector<Launch>& launches, bool initialised) {
    double firstFrame = 0;
    double ready = 0;
    double resident = 0;
    for (const Launch& run : launches) {
        firstFrame += run.firstFrameMs;
        ready += run.initialisedMs;
        resident += run.residentMiB;
    }
    const double n = double(launches.size());
    state.counters["first_frame_ms"] = firstFrame / n;
    state.counters["resident_MiB"] = resident / n;
    if (initialised) {
        state.counters["initialised_ms"] = ready / n;
    }
    if (!g_bare.empty()) {
        state.counters["first_frame_vs_bare"] = firstFrame / n / g_bare["first_frame_ms"];
        state.counters["resident_vs_bare"] = resident / n / g_bare["resident_MiB"];
    }
}

void measure(benchmark::State& state, const QString& program, const std::optional<QByteArray>& profile,
             bool untilInitialised) {
    const ProgramHome home(profile);
    launch(program, home.environment(), untilInitialised);
    std::vector<Launch> launches;
    for (auto _ : state) {
        launches.push_back(launch(program, home.environment(), untilInitialised));
        state.SetIterationTime(
            (untilInitialised ? launches.back().initialisedMs : launches.back().firstFrameMs) / 1000);
    }
    report(state, launches, untilInitialised);
}

void BM_BareWindow(benchmark::State& state) {
    measure(state, bareWindow, std::nullopt, false);
    g_bare = {{"first_frame_ms", state.counters["first_frame_ms"]},
              {"resident_MiB", state.counters["resident_MiB"]}};
}

// Without a profile: the application's own cost, comparable with the bare window.
void BM_ApplicationWithoutProfile(benchmark::State& state) {
    measure(state, application, std::nullopt, true);
}

void BM_ApplicationWithBigProfile(benchmark::State& state) {
    measure(state, application,
            QByteArray::fromStdString(generatedProfileYaml(
                {QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
                 QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("200000")})),
            true);
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Without a profile, each application start right after a bare window's: the figures are the medians of
// each program's launches and the ratios of those medians.
void BM_ApplicationAlternatingWithBare(benchmark::State& state) {
    const ProgramHome bareHome(std::nullopt);
    const ProgramHome home(std::nullopt);
    launch(bareWindow, bareHome.environment(), false);
    launch(application, home.environment(), true);
    std::vector<double> bareFrame, bareResident, frame, resident;
    for (auto _ : state) {
        const Launch bare = launch(bareWindow, bareHome.environment(), false);
        const Launch run = launch(application, home.environment(), true);
        bareFrame.push_back(bare.firstFrameMs);
        bareResident.push_back(bare.residentMiB);
        frame.push_back(run.firstFrameMs);
        resident.push_back(run.residentMiB);
        state.SetIterationTime(run.firstFrameMs / 1000);
    }
    state.counters["bare_first_frame_ms"] = median(bareFrame);
    state.counters["first_frame_ms"] = median(frame);
    state.counters["first_frame_vs_bare"] = median(frame) / median(bareFrame);
    state.counters["bare_resident_MiB"] = median(bareResident);
    state.counters["resident_MiB"] = median(resident);
    state.counters["resident_vs_bare"] = median(resident) / median(bareResident);
}

} // namespace

BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ApplicationWithoutProfile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ApplicationWithBigProfile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplicationAlternatingWithBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

NELMO_QT_BENCHMARK_MAIN()
