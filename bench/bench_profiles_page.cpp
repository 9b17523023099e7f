// The profiles page in a real window offscreen over the stand-in core (QT_QPA_PLATFORM=offscreen).
//
// Open and scroll, three runs: 200 stored profiles; the page opened in a window that has drawn text in the
// kit's styles before (as the application's has), timed from the page's rows arriving: its first frame,
// the longest frame until every cell the grid made shows its card, and the time until then; then the grid
// scrolled from top to bottom a row at a time, each step timed until its frame is on screen: the 95th
// percentile and the longest of those steps. Goal beside both: one frame, 16.7 ms.
//
// Update all: 1 and 50 URL profiles downloaded from a local server through the user's bounded pass (four
// at once) and stored; the ratio of the two is printed.

#include "app/window_drawing.h"
#include "controller/profiles_actions.h"
#include "event_loop_spin.h"
#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "ratio_reporter.h"
#include "state/store.h"
#include "support/file_contents.h"
#include "support/http_stub.h"
#include "support/monitor_world.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHttpServerResponse>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kPageProfiles = 200;

constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Controls
import Nelmo

ApplicationWindow {
    id: window

    property bool pageOpen: false

    width: 900
    height: 700
    visible: true

    %1
    Loader {
        id: page
        anchors.fill: parent
        active: window.pageOpen
        sourceComponent: ProfilesView {}
    }
    OverlayHost {
        anchors.fill: parent
        backdrop: page
    }
}
)";

test::MonitorWorld& world() {
    static std::unique_ptr<test::MonitorWorld> started = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        auto made = std::make_unique<test::MonitorWorld>();
        if (!made->start()) {
            qFatal("the stand-in core did not start");
        }
        qml_register_types_Nelmo();
        return made;
    }();
    return *started;
}

test::HttpStub& server() {
    static std::unique_ptr<test::HttpStub> made = [] {
        auto stub = std::make_unique<test::HttpStub>();
        stub->route(QStringLiteral("/sub"), [] {
            QHttpServerResponse response(
                test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")));
            response.addHeader("subscription-userinfo", "upload=1; download=2; total=1073741824; expire=0");
            return response;
        });
        return stub;
    }();
    return *made;
}

// `count` URL profiles with usage, none of them current.
QList<Profile> urlProfiles(int count) {
    QList<Profile> profiles;
    for (int i = 0; i < count; ++i) {
        Profile profile = Profile::normal(server().url(QStringLiteral("/sub")).toString(),
                                          QStringLiteral("Subscription %1").arg(i));
        profile.subscriptionInfo = SubscriptionInfo{.upload = i, .download = 1024 * i, .total = 1 << 30};
        profile.lastUpdateDate = DateTime::now();
        profiles.append(profile);
    }
    return profiles;
}

// Whether every cell the grid has made shows its card yet.
bool everyCellHasItsCard(const QQuickItem& grid) {
    const QQuickItem* content = grid.property("contentItem").value<QQuickItem*>();
    int cells = 0;
    int cards = 0;
    for (const QQuickItem* cell : content->childItems()) {
        if (!cell->property("profileId").isValid()) {
            continue;
        }
        ++cells;
        const QList<QQuickItem*> children = cell->childItems();
        cards += int(std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
            return child->objectName() == QLatin1String("profileItem");
        }));
    }
    return cells > 0 && cells == cards;
}

// The 95th percentile of the times, in their unit.
double percentile95(std::vector<double> times) {
    if (times.empty()) {
        return 0;
    }
    std::sort(times.begin(), times.end());
    return times.at(std::min(times.size() - 1, size_t(double(times.size()) * 0.95)));
}

void BM_ProfilesPageOpenAndScroll(benchmark::State& state) {
    test::MonitorWorld& outside = world();
    outside.store().profilesProvider.setAndReorder(urlProfiles(kPageProfiles));
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        std::unique_ptr<QQuickWindow> window =
            bench::makeWindow(engine, QByteArray(kWindow).replace("%1", bench::kDrawnBeforeQml));
        if (!window) {
            state.SkipWithError("the window did not build");
            return;
        }
        bool drawn = false;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
        if (!bench::spinUntil([&] { return drawn; }, 10000)) {
            state.SkipWithError("the window never drew");
            return;
        }
        window->setProperty("pageOpen", true);
        // The page's rows come from the stored list after the page is made: the open is timed from then.
        QQuickItem* grid = nullptr;
        const bool arrived = bench::spinUntil(
            [&] {
                grid = window->findChild<QQuickItem*>(QStringLiteral("profilesGrid"));
                return grid && grid->property("count").toInt() == kPageProfiles;
            },
            10000);
        if (!arrived) {
            state.SkipWithError("the grid does not show the profiles");
            return;
        }
        // The cards come in the frames' spare time after the cells: every frame until each cell the grid
        // made has its card is timed, and the longest of them is the open's figure.
        bench::FrameTimer frames(*window);
        QElapsedTimer open;
        open.start();
        frames.mark();
        window->update();
        if (!bench::spinUntil([&] { return frames.sinceMarkMs() >= 0 && everyCellHasItsCard(*grid); },
                              10000)) {
            state.SkipWithError("the page never drew its cards");
            return;
        }
        const double cardsMs = double(open.nsecsElapsed()) / 1e6;
        state.counters["open_first_frame_ms"] = frames.sinceMarkMs();
        state.counters["open_longest_frame_ms"] = std::max(frames.sinceMarkMs(), frames.longestMs());
        state.counters["open_cards_shown_ms"] = cardsMs;
        // A row at a time from top to bottom, each step timed until its frame is on screen.
        std::vector<double> stepMs;
        const double step = grid->property("cellHeight").toDouble();
        const double end = grid->property("contentHeight").toDouble() - grid->height();
        QElapsedTimer frame;
        for (double y = 0; y <= end; y += step) {
            frame.start();
            grid->setProperty("contentY", y);
            drawn = false;
            window->update();
            bench::spinUntil([&] { return drawn; }, 1000);
            stepMs.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
        state.counters["scroll_steps"] = double(stepMs.size());
        state.counters["scroll_p95_ms"] = percentile95(stepMs);
        state.counters["scroll_longest_ms"] =
            stepMs.empty() ? 0 : *std::max_element(stepMs.begin(), stepMs.end());
        state.counters["goal_ms"] = kFrameMs;
    }
}
BENCHMARK(BM_ProfilesPageOpenAndScroll)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_UpdateAll(benchmark::State& state) {
    ProfilesActions& actions = world().profilesActions();
    const QList<Profile> profiles = urlProfiles(int(state.range(0)));
    for (auto _ : state) {
        const std::optional<QList<UpdatingMessage>> failures =
            bench::run(actions.updateProfiles(profiles, [](const Profile&) { return false; }), 60000);
        if (!failures || !failures->isEmpty()) {
            state.SkipWithError("an update failed");
            return;
        }
    }
}
BENCHMARK(BM_UpdateAll)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_UpdateAll/50", "BM_UpdateAll/1");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("update all: 50 profiles / 1 profile: %.1f\n", ratio);
    }
    benchmark::Shutdown();
    return 0;
}
