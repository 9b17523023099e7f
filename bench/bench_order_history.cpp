// The order history's list scrolling in a real window offscreen (QT_QPA_PLATFORM=offscreen): 1,000
// orders loaded from the stand-in panel into the page's model and shown with the page's tiles, or, for
// comparison, the same list with no orders. The list is moved 40 px at every drawn frame from its top to
// its end (or for as many frames on the empty list), with a spinning square keeping the window drawing.
// Reports the longest and the mean time between two drawn frames, the frames over 16.7 ms, and, as the
// benchmark's time, the main thread's processor time per frame; the ratio of the two runs' times ends
// the output.

#include "l10n/app_localizations.h"
#include "qt_benchmark_main.h"
#include "ratio_reporter.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/airport/orders/order_history_model.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cmath>
#include <ctime>
#include <memory>

void qml_register_types_Nelmo();

using namespace nelmo;

namespace {

constexpr int kScrollFrames = 600;
constexpr double kStepPx = 40;
constexpr double kFrameMs = 1000.0 / 60;
const QString kDemo = QStringLiteral("demo@example.com");

constexpr char kWindow[] = R"(
import QtQuick
import Nelmo

Window {
    id: window

    required property OrderHistoryModel orders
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
    Rectangle {
        width: 8
        height: 8
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
)";

double threadCpuMs() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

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
    OrderHistoryModel orders(client.api);
    if (!test::waitUntil([&] { return !orders.loading(); }, 30000) || orders.count() != count) {
        state.SkipWithError("the orders did not load");
        return;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kWindow, QUrl::fromLocalFile(QStringLiteral("/Bench.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{QStringLiteral("orders"), QVariant::fromValue(&orders)}})));
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    auto* list = window->property("list").value<QQuickItem*>();
    test::waitUntil([] { return false; }, 500);

    for (auto _ : state) {
        int frames = 0;
        qint64 lastFrameNs = -1;
        double longestFrameMs = 0;
        double totalFrameMs = 0;
        int slowFrames = 0;
        double cpuAtLastFrame = threadCpuMs();
        double busyMs = 0;
        QElapsedTimer clock;
        clock.start();
        const QMetaObject::Connection counting =
            QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
                const qint64 now = clock.nsecsElapsed();
                const double cpuNow = threadCpuMs();
                if (lastFrameNs >= 0) {
                    const double intervalMs = double(now - lastFrameNs) / 1e6;
                    longestFrameMs = std::max(longestFrameMs, intervalMs);
                    totalFrameMs += intervalMs;
                    slowFrames += intervalMs > kFrameMs ? 1 : 0;
                    busyMs += cpuNow - cpuAtLastFrame;
                }
                lastFrameNs = now;
                cpuAtLastFrame = cpuNow;
                ++frames;
                list->setProperty("contentY", list->property("contentY").toDouble() + kStepPx);
            });
        test::waitUntil([&] { return frames > kScrollFrames; }, 120000);
        QObject::disconnect(counting);
        list->setProperty("contentY", 0);
        const double measured = double(std::max(1, frames - 1));
        state.SetIterationTime(busyMs / measured / 1e3);
        state.counters["longest_frame_ms"] = longestFrameMs;
        state.counters["mean_frame_ms"] = totalFrameMs / measured;
        state.counters["frames_over_16_7ms"] = slowFrames;
        state.counters["busy_ms_per_frame"] = busyMs / measured;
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
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter("BM_OrderListScroll/1000", "BM_OrderListScroll/0");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.ratio(); ratio > 0) {
        std::printf("scrolling 1,000 orders / an empty list, main-thread time per frame: %.2f\n", ratio);
    }
    benchmark::Shutdown();
    return 0;
}
