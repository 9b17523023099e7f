// The plans page with 20 plans in a real window offscreen (QT_QPA_PLATFORM=offscreen), 960 by 700, over
// the stand-in panel as the process's panel with the demo account signed in.
//
// Open: from the plans' answer arriving (the grid's first change) to the first frame drawn after it,
// against one frame's budget. Scroll: once the entrance has ended, the page moved 8 px at every drawn
// frame down to its end and back, for 400 frames: the 95th percentile and the longest time between two
// drawn frames, against the same budget. Each figure is printed beside its goal.

#include "airport/panel_api.h"
#include "app/window_drawing.h"
#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "ui/plans/plans_view_model.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kPlans = 20;
constexpr int kScrollFrames = 400;
constexpr double kStepPx = 8;
const QString kDemo = QStringLiteral("demo@example.com");

constexpr char kWindow[] = R"(
import QtQuick
import Nelmo

Window {
    width: 960
    height: 700
    visible: true

    PlansView {
        anchors.fill: parent
    }
    %1
}
)";

// `count` paid plans, each with a description of a few features and two periods.
QList<standin_panel::Plan> offeredPlans(int count) {
    QList<standin_panel::Plan> plans;
    for (int i = 0; i < count; ++i) {
        plans.append({.id = 1 + i,
                      .name = QStringLiteral("Plan %1").arg(i + 1),
                      .content = QStringLiteral("- %1 nodes\n- Streaming\n- No logs").arg(10 * (i + 1)),
                      .transferEnable = 50 * (i + 1),
                      .monthPrice = 300 + 100 * i,
                      .yearPrice = 3000 + 1000 * i});
    }
    return plans;
}

// The process's panel is a stand-in offering the plans, in a home of the benchmark's own without a
// desktop keyring; made once, before the first page.
void prepareProcess() {
    static const auto prepared = [] {
        auto home = std::make_unique<test::TempHome>();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        auto panel = std::make_unique<test::StandinPanelFixture>();
        panel->store().plans = offeredPlans(kPlans);
        qputenv("NELMO_PANEL_BASES", panel->base().toUtf8());
        PanelApi::instance().session().setToken(panel->signIn(kDemo));
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        qml_register_types_Nelmo();
        return std::make_pair(std::move(home), std::move(panel));
    }();
    Q_UNUSED(prepared);
}

void BM_PlansPage(benchmark::State& state) {
    prepareProcess();
    for (auto _ : state) {
        QQmlEngine engine;
        std::unique_ptr<QQuickWindow> window =
            bench::makeWindow(engine, QByteArray(kWindow).replace("%1", bench::kDrawnBeforeQml));
        auto* model = window ? window->findChild<PlansViewModel*>() : nullptr;
        if (!model) {
            state.SkipWithError("the page does not build");
            return;
        }
        QElapsedTimer sinceData;
        double openMs = -1;
        const auto arrived = [&] {
            if (!sinceData.isValid()) {
                sinceData.start();
            }
        };
        QObject::connect(model->grid(), &QAbstractItemModel::rowsAboutToBeInserted, arrived);
        QObject::connect(model->grid(), &QAbstractItemModel::modelAboutToBeReset, arrived);
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
            if (sinceData.isValid() && openMs < 0) {
                openMs = double(sinceData.nsecsElapsed()) / 1e6;
            }
        });
        auto* layout = window->findChild<QQuickItem*>(QStringLiteral("plansLayout"));
        auto* scroller = window->findChild<QQuickItem*>(QStringLiteral("plansScroller"));
        const bool entered = test::waitUntil(
            [&] { return openMs >= 0 && layout && layout->property("progress").toDouble() == 1; }, 30000);
        if (!entered || model->grid()->rowCount() != kPlans - 1) {
            state.SkipWithError("the plans were not shown");
            return;
        }
        const double end = scroller->property("contentHeight").toDouble() - scroller->height();
        if (end <= 0) {
            state.SkipWithError("the page does not scroll");
            return;
        }
        double direction = 1;
        bench::FrameTimer timing(*window, [&] {
            const double y = scroller->property("contentY").toDouble() + direction * kStepPx;
            if (y >= end || y <= 0) {
                direction = -direction;
            }
            scroller->setProperty("contentY", std::clamp(y, 0.0, end));
        });
        window->update();
        test::waitUntil([&] { return timing.drawn() > kScrollFrames; }, 120000);
        const double p95 = timing.percentileMs(0.95);
        state.counters["open_ms"] = openMs;
        state.counters["scroll_p95_ms"] = p95;
        timing.report(state);
        std::printf("open after the plans arrived: %.2f ms (goal <= %.1f ms)\n", openMs,
                    bench::kFrameBudgetMs);
        std::printf(
            "scroll, 95th percentile frame: %.2f ms (goal <= %.1f ms); longest %.2f ms, %d of %d over\n", p95,
            bench::kFrameBudgetMs, timing.longestMs(), timing.overBudget(), timing.intervals());
    }
}
BENCHMARK(BM_PlansPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
