// A long run of the monitoring screens in a real window offscreen (QT_QPA_PLATFORM=offscreen) over the
// stand-in core, as a user who keeps them open does: the core pushes 100 log lines and 20 requests a
// second, the pointer wanders over the rows at random (every row under it makes its selectable editor)
// and the wheel scrolls now and then, and the page changes between logs, requests and connections every
// 20 s. Five minutes, after a warm-up of 30 s that fills the bounded lists and the caches.
//
// Reports the resident memory after the warm-up and at the end, the growth as a ratio of the two, the
// growth over the last minute as a ratio (a run that levels off keeps it near 1), and how many binding
// loops and other QML warnings the run printed (none is right).

#include "monitor_bench_world.h"
#include "process_memory.h"
#include "qt_benchmark_main.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QWheelEvent>
#include <random>

using namespace nelmo;

namespace {

constexpr qint64 kWarmUpMs = 30'000;
constexpr qint64 kSoakMs = 300'000;
constexpr qint64 kLastStretchMs = 60'000;
constexpr qint64 kPageMs = 20'000;
constexpr int kLogsPerSecond = 100;
constexpr int kRequestsPerSecond = 20;
// A pointer step every frame, a wheel step every eighth.
constexpr qint64 kStepMs = 16;
constexpr int kStepsPerWheel = 8;
constexpr int kWheelNotch = 120;

constexpr char kPages[] = R"(
    property int shown: 0

    Loader {
        id: page
        anchors.fill: parent
        sourceComponent: [logs, requests, connections][shown]
    }
    Component {
        id: logs
        LogsView {}
    }
    Component {
        id: requests
        RequestsView {}
    }
    Component {
        id: connections
        ConnectionsView {}
    }
)";

// Counts the warnings printed while it lives, instead of printing them.
class WarningCount {
public:
    WarningCount() {
        s_count = this;
        m_previous = qInstallMessageHandler(&WarningCount::handle);
    }
    ~WarningCount() {
        qInstallMessageHandler(m_previous);
        s_count = nullptr;
    }
    WarningCount(const WarningCount&) = delete;
    WarningCount& operator=(const WarningCount&) = delete;

    int bindingLoops() const { return m_bindingLoops; }
    int others() const { return m_others; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtWarningMsg || !s_count) {
            if (s_count && s_count->m_previous) {
                s_count->m_previous(type, context, message);
            }
            return;
        }
        ++(message.contains(QLatin1String("Binding loop")) ? s_count->m_bindingLoops : s_count->m_others);
    }

    static inline WarningCount* s_count = nullptr;
    QtMessageHandler m_previous = nullptr;
    int m_bindingLoops = 0;
    int m_others = 0;
};

// The pointer and the wheel of a user who looks over the rows.
class WanderingPointer {
public:
    explicit WanderingPointer(QQuickWindow& window)
        : m_window(window) {}

    void step() {
        std::uniform_real_distribution<double> across(0, m_window.width() - 1);
        std::uniform_real_distribution<double> down(0, m_window.height() - 1);
        const QPointF at(across(m_random), down(m_random));
        QMouseEvent move(QEvent::MouseMove, at, at, m_window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &move);
        if (++m_steps % kStepsPerWheel == 0) {
            const int notch = std::bernoulli_distribution(0.5)(m_random) ? kWheelNotch : -kWheelNotch;
            QWheelEvent wheel(at, m_window.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&m_window, &wheel);
        }
    }

private:
    QQuickWindow& m_window;
    // Seeded: every run wanders the same way.
    std::mt19937 m_random{20240501};
    int m_steps = 0;
};

void BM_MonitorScreensSoak(benchmark::State& state) {
    test::MonitorWorld& outside = bench::monitorWorld();
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        std::unique_ptr<QQuickWindow> window = bench::showMonitorWindow(engine, kPages);
        if (!window) {
            state.SkipWithError("the pages do not build");
            return;
        }
        const qint64 seconds = (kWarmUpMs + kSoakMs) / 1000 + 1;
        if (!outside.control(QStringLiteral(R"({"burst": {"type": "log", "count": %1, "perSecond": %2}})")
                                 .arg(seconds * kLogsPerSecond)
                                 .arg(kLogsPerSecond)) ||
            !outside.control(QStringLiteral(R"({"burst": {"type": "request", "count": %1, "perSecond": %2}})")
                                 .arg(seconds * kRequestsPerSecond)
                                 .arg(kRequestsPerSecond))) {
            state.SkipWithError("the stand-in refused the traffic");
            return;
        }
        WarningCount warnings;
        WanderingPointer pointer(*window);
        QElapsedTimer clock;
        clock.start();
        qint64 nextStep = 0;
        double warmMiB = 0;
        double lastStretchMiB = 0;
        while (clock.elapsed() < kWarmUpMs + kSoakMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 now = clock.elapsed();
            if (now >= nextStep) {
                pointer.step();
                nextStep = now + kStepMs;
            }
            window->setProperty("shown", int(now / kPageMs % 3));
            if (warmMiB == 0 && now >= kWarmUpMs) {
                warmMiB = bench::residentMiB();
            }
            if (lastStretchMiB == 0 && now >= kWarmUpMs + kSoakMs - kLastStretchMs) {
                lastStretchMiB = bench::residentMiB();
            }
        }
        const double endMiB = bench::residentMiB();
        state.counters["rss_after_warm_up_mib"] = warmMiB;
        state.counters["rss_end_mib"] = endMiB;
        state.counters["rss_growth_ratio"] = warmMiB > 0 ? endMiB / warmMiB : 0;
        state.counters["rss_last_minute_ratio"] = lastStretchMiB > 0 ? endMiB / lastStretchMiB : 0;
        state.counters["binding_loops"] = warnings.bindingLoops();
        state.counters["other_warnings"] = warnings.others();
    }
}
BENCHMARK(BM_MonitorScreensSoak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

NELMO_QT_GUI_BENCHMARK_MAIN();
