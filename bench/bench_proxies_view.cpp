// The proxies screen drawn with a large subscription (5,000 proxies in 100 groups, loaded by the stand-in
// core in a temporary home): the time from making the screen to its first frame in both styles, the
// frame intervals while the list style (every group unfolded) is scrolled from top to bottom one step per
// frame (at the top speed a user's flick reaches, the list's `maximumFlickVelocity` at 60 frames a
// second, and at a stress speed ten times that), and a delay test of 3,000 proxies answered at once: the time
// to record the answers and to draw the frame that shows them (medians of the rounds; the frame's scene
// synchronised after `sync_p50_ms`). Run under a display (Xvfb) for real frames.
//
// With NELMO_PROXIES_SHOTS=<folder> it instead loads a smaller tricky profile and saves the window of
// each style there (tab.png, list.png), holding each for a few seconds so that the whole screen can be
// taken from outside as well.

#include "app/window_drawing.h"
#include "proxies_world.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace nelmo;

namespace {

constexpr int kFrameBudgetMs = 16;
constexpr double kStressStepPx = 400;
constexpr double kFramesPerSecond = 60;
constexpr int kDelayAnswers = 3000;
constexpr int kShotHoldMs = 4000;
constexpr int kWaitMs = 120000;

// The application's state over the stand-in core with the profile set up, and a window showing the
// proxies screen.
class World : public bench::ProxiesWorld {
public:
    explicit World(const QStringList& profileArguments)
        : ProxiesWorld(profileArguments) {
        takeUpProfile();
    }

    // Makes the screen anew; gives the milliseconds to its first frame.
    double showScreen() { return ProxiesWorld::showScreen(QStringLiteral("proxiesView")); }
    QQuickItem* find(const QString& objectName) const { return findShown(objectName); }
    // The cards in the window (pooled and hidden ones left out).
    QList<QQuickItem*> shownCards() {
        QList<QQuickItem*> shown;
        const QRectF area(QPointF(), window().size());
        QList<QQuickItem*> pending{window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeLast();
            if (!item->isVisible()) {
                continue;
            }
            if (item->objectName() == QStringLiteral("proxyCard") &&
                item->mapRectToScene(item->boundingRect()).intersects(area)) {
                shown.append(item);
            }
            pending.append(item->childItems());
        }
        return shown;
    }
};

// Made by the first benchmark, gone before the application object.
std::unique_ptr<World> g_largeWorld;

World& largeWorld() {
    if (!g_largeWorld) {
        g_largeWorld = std::make_unique<World>(
            QStringList{QStringLiteral("--proxies"), QStringLiteral("5000"), QStringLiteral("--groups"),
                        QStringLiteral("100"), QStringLiteral("--rules"), QStringLiteral("200")});
    }
    return *g_largeWorld;
}

double percentile(QList<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.isEmpty()
               ? 0
               : values.at(std::min(values.size() - 1, qsizetype(share * double(values.size()))));
}

void BM_FirstFrame(benchmark::State& state) {
    World& world = largeWorld();
    world.useStyle(state.range(0) == 0 ? ProxiesType::tab : ProxiesType::list);
    world.unfoldAll();
    for (auto _ : state) {
        state.SetIterationTime(world.showScreen() / 1000);
    }
}
BENCHMARK(BM_FirstFrame)
    ->ArgName("list")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One scroll step per drawn frame from the top of the list to its end; a step of 0 is the distance the
// list's own top flick speed covers in one frame.
void scrollListToEnd(benchmark::State& state, double stepPx) {
    World& world = largeWorld();
    world.useStyle(ProxiesType::list);
    world.unfoldAll();
    world.showScreen();
    auto* list = world.find(QStringLiteral("proxiesList"));
    const double stride =
        stepPx > 0 ? stepPx : list->property("maximumFlickVelocity").toDouble() / kFramesPerSecond;
    QList<double> intervals;
    for (auto _ : state) {
        list->setProperty("contentY", 0);
        world.waitFrame();
        QElapsedTimer clock;
        bool atEnd = false;
        // Each step on the interface thread, once the render thread has swapped the frame.
        const auto step = QObject::connect(&world.window(), &QQuickWindow::frameSwapped, list, [&] {
            if (clock.isValid()) {
                intervals.append(double(clock.nsecsElapsed()) / 1e6);
            }
            clock.restart();
            const double end = list->property("contentHeight").toDouble() +
                               list->property("originY").toDouble() - list->height();
            const double next = list->property("contentY").toDouble() + stride;
            atEnd = next >= end;
            list->setProperty("contentY", std::min(next, end));
        });
        test::waitUntil([&atEnd] { return atEnd; }, 10 * kWaitMs);
        QObject::disconnect(step);
    }
    state.counters["frames"] = double(intervals.size());
    state.counters["p50_ms"] = percentile(intervals, 0.5);
    state.counters["p95_ms"] = percentile(intervals, 0.95);
    state.counters["max_ms"] = percentile(intervals, 1.0);
    state.counters["step_px"] = stride;
}

void BM_FlickListToEnd(benchmark::State& state) {
    scrollListToEnd(state, 0);
}
BENCHMARK(BM_FlickListToEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ScrollListToEndStress(benchmark::State& state) {
    scrollListToEnd(state, kStressStepPx);
}
BENCHMARK(BM_ScrollListToEndStress)->Iterations(1)->Unit(benchmark::kMillisecond);

// Answers for the first 3,000 proxies recorded at once, then the frame that shows them, with the list at
// its top, where the answered proxies are in view.
void BM_DelayAnswersToFrame(benchmark::State& state) {
    World& world = largeWorld();
    world.useStyle(ProxiesType::list);
    world.unfoldAll();
    world.showScreen();
    world.find(QStringLiteral("proxiesList"))->setProperty("contentY", 0);
    world.waitFrame();
    QList<Delay> answers;
    for (const Group& group : world.store().proxiesListStateProvider.value().groups) {
        for (const Proxy& proxy : group.all) {
            if (answers.size() < kDelayAnswers) {
                answers.append(Delay{proxy.name, world.controller().getRealTestUrl(group.testUrl), 0});
            }
        }
    }
    int round = 0;
    QList<double> recordMs;
    QList<double> syncMs;
    QList<double> frameMs;
    // The interface thread's share ends when the frame's scene is synchronised, on the render thread.
    std::atomic<std::chrono::steady_clock::time_point> syncedAt;
    const auto synced = QObject::connect(
        &world.window(), &QQuickWindow::beforeSynchronizing, &world.window(),
        [&syncedAt] { syncedAt = std::chrono::steady_clock::now(); }, Qt::DirectConnection);
    for (auto _ : state) {
        ++round;
        const auto start = std::chrono::steady_clock::now();
        QElapsedTimer clock;
        clock.start();
        for (Delay answer : answers) {
            answer.value = 100 + round;
            world.controller().setDelay(answer);
        }
        recordMs.append(double(clock.nsecsElapsed()) / 1e6);
        world.waitFrame();
        frameMs.append(double(clock.nsecsElapsed()) / 1e6);
        syncMs.append(std::chrono::duration<double, std::milli>(syncedAt.load() - start).count());
        state.SetIterationTime(frameMs.last() / 1000);
    }
    QObject::disconnect(synced);
    const QString lastAnswer = QStringLiteral("%1 ms").arg(100 + round);
    const QList<QQuickItem*> cards = world.shownCards();
    state.counters["record_p50_ms"] = percentile(recordMs, 0.5);
    state.counters["sync_p50_ms"] = percentile(syncMs, 0.5);
    state.counters["frame_p50_ms"] = percentile(frameMs, 0.5);
    state.counters["budget_ms"] = kFrameBudgetMs;
    // How many cards in view show the last answer; all of them should.
    state.counters["cards_in_view"] = double(cards.size());
    state.counters["cards_answered"] =
        double(std::count_if(cards.begin(), cards.end(), [&](QQuickItem* card) {
            return card->property("delayText").toString() == lastAnswer;
        }));
}
BENCHMARK(BM_DelayAnswersToFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The screenshots: both styles over a tricky profile.
int takeShots(const QString& folder) {
    World world({QStringLiteral("--proxies"), QStringLiteral("120"), QStringLiteral("--groups"),
                 QStringLiteral("6"), QStringLiteral("--tricky")});
    world.controller().toPage(PageLabel::dashboard);
    for (const auto& [type, name] :
         {std::pair{ProxiesType::tab, "tab"}, std::pair{ProxiesType::list, "list"}}) {
        world.useStyle(type);
        if (type == ProxiesType::list) {
            test::await(world.controller().updateCurrentUnfoldSet(
                OrderedSet<QString>{world.store().proxiesListStateProvider.value().groups.value(0).name}));
        }
        world.showScreen();
        test::waitUntil([] { return false; }, 1500);
        world.window().grabWindow().save(
            QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        std::printf("shown %s\n", name);
        std::fflush(stdout);
        test::waitUntil([] { return false; }, kShotHoldMs);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    if (const QString shots = qEnvironmentVariable("NELMO_PROXIES_SHOTS"); !shots.isEmpty()) {
        return takeShots(shots);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_largeWorld.reset();
    return 0;
}
