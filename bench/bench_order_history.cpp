// The order history's list in a real window offscreen (QT_QPA_PLATFORM=offscreen): 1,000 orders loaded
// from the stand-in panel into the page's model and shown with the page's tiles, or, for comparison, the
// same list with no orders. Open: the loaded model handed to the shown list, timed until the frame that
// shows it is drawn, and that frame's time since the one before (the goal: within one frame budget). Scroll:
// the list moved 40 px at every drawn frame from its top to its end (or for as many frames on the empty
// list), with a spinning square keeping the window drawing. Reports the frame figures of frame_timing.h and,
// as the benchmark's time, the main thread's processor time per frame; the ratio of the two runs' times ends
// the output.

#include "app/window_drawing.h"
#include "frame_timing.h"
#include "l10n/app_localizations.h"
#include "qt_benchmark_main.h"
#include "ratio_reporter.h"
#include "support/fake_user_feedback.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/airport/orders/order_history_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kScrollFrames = 600;
constexpr double kStepPx = 40;
const QString kDemo = QStringLiteral("demo@example.com");

constexpr char kWindow[] = R"(
import QtQuick
import Nelmo

Window {
    id: window

    property OrderHistoryModel orders
    property alias list: list

    width: 900
    height: 700
    visible: true

    CommonListView {
        id: list

        anchors.fill: parent
        model: window.orders
        spacing: 14
        reuseItems: true
        delegate: OrderTile {
            x: 16
            width: list.width - 32
        }
    }
    %1
}
)";

void prepareProcess() {
    static const bool prepared = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        qml_register_types_Nelmo();
        return true;
    }();
    Q_UNUSED(prepared);
}

// The demo account with `count` orders of every status, the newest first once fetched.
standin_panel::PanelData panelWithOrders(int count) {
    standin_panel::PanelData data = standin_panel::demoPanelData();
    const qint64 userId = data.accounts.first().id;
    data.orders.clear();
    for (int i = 0; i < count; ++i) {
        data.orders.append(standin_panel::Order{
            .tradeNo = QStringLiteral("20240101%1").arg(i, 8, 10, QLatin1Char('0')),
            .userId = userId,
            .planId = 1 + i % 3,
            .period = i % 5 == 0 ? QStringLiteral("reset_price") : QStringLiteral("year_price"),
            .totalAmount = 1000 + i,
            .status = i % 4,
            .createdAt = 1700000000 + i * 3600,
            .paidAt = i % 4 == 3 ? std::optional<qint64>(1700000000 + i * 3600 + 60) : std::nullopt,
        });
    }
    return data;
}

void BM_OrderListScroll(benchmark::State& state) {
    prepareProcess();
    const int count = int(state.range(0));
    test::StandinPanelFixture panel(panelWithOrders(count));
    test::PanelClientWorld client(QStringList{panel.base()});
    client.api.session().setToken(panel.signIn(kDemo));
    test::FakeUserFeedback feedback;
    OrderHistoryModel orders(client.api, feedback);
    if (!test::waitUntil([&] { return !orders.loading(); }, 30000) || orders.count() != count) {
        state.SkipWithError("the orders did not load");
        return;
    }
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window =
        bench::makeWindow(engine, QByteArray(kWindow).replace("%1", QByteArray(bench::kKeepDrawingQml) +
                                                                        bench::kDrawnBeforeQml));
    if (!window) {
        state.SkipWithError("the window does not build");
        return;
    }
    auto* list = window->property("list").value<QQuickItem*>();
    test::waitUntil([] { return false; }, 500);

    for (auto _ : state) {
        bool scrolling = false;
        bench::FrameTimer frames(*window, [&] {
            if (scrolling) {
                list->setProperty("contentY", list->property("contentY").toDouble() + kStepPx);
            }
        });
        test::waitUntil([&] { return frames.drawn() > 0; }, 10000);
        frames.mark();
        window->setProperty("orders", QVariant::fromValue(&orders));
        test::waitUntil([&] { return frames.sinceMarkMs() >= 0; }, 10000);
        const double openMs = frames.sinceMarkMs();
        const double openFrameMs = frames.markedFrameMs();

        frames.restart();
        scrolling = true;
        test::waitUntil([&] { return frames.intervals() >= kScrollFrames; }, 120000);
        scrolling = false;
        state.SetIterationTime(frames.busyMsPerFrame() / 1e3);
        frames.report(state);
        state.counters["open_ms"] = openMs;
        state.counters["open_frame_ms"] = openFrameMs;
        window->setProperty("orders", QVariant());
        list->setProperty("contentY", 0);
    }
}
BENCHMARK(BM_OrderListScroll)
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Drawn the way the program draws on this machine.
    chooseWindowDrawing();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_OrderListScroll/1000", "BM_OrderListScroll/0");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("scrolling 1,000 orders / an empty list, main-thread time per frame: %.2f\n", ratio);
    }
    std::printf("goal: open_frame_ms and p95_frame_ms <= %.1f\n", bench::kFrameBudgetMs);
    benchmark::Shutdown();
    return 0;
}
