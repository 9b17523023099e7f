#pragma once

// Frame timing for benchmarks that draw a real QML window (offscreen or on a display): the window made
// from QML text, a spinning square that keeps it drawing when nothing else changes, and a recorder of
// the time between drawn frames with the figures the frame goals are stated in (longest, mean, 95th
// percentile, frames past the 60 Hz budget, frames dropped, the main thread's processor time per frame).

#include "app/sliced_incubation.h"
#include "thread_cpu.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace nelmo::bench {

// One frame at 60 Hz.
inline constexpr double kFrameBudgetMs = 1000.0 / 60;

// QML of a small square turning once a second, to put inside a window whose frames are timed: the
// window draws every frame even when what is measured does not change.
inline constexpr char kKeepDrawingQml[] = R"(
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
)";

// QML of what the application's window has drawn before any page opens there: a line in each of the
// kit's text styles and an icon, hidden once drawn. A window that shows it first, then opens the page
// measured, times that page's first frame as the user meets it, without the process's first fonts.
inline constexpr char kDrawnBeforeQml[] = R"(
    Column {
        id: drawnBefore

        Repeater {
            model: ["displaySmall", "headlineSmall", "titleLarge", "titleMedium", "titleSmall", "bodyLarge",
                    "bodyMedium", "bodySmall", "labelLarge", "labelMedium", "labelSmall"]
            Text {
                required property string modelData
                text: "Home 0123456789 MB/s"
                font: Theme.textTheme[modelData].font
            }
        }
        KitIcon {
            name: "home"
        }
        Connections {
            target: drawnBefore.Window.window
            function onFrameSwapped() {
                drawnBefore.visible = false
            }
        }
    }
)";

// The window whose root object `qml` makes, with the application's QML modules importable; none (with
// the errors printed) when the text does not build or its root is no window. As the application does,
// asynchronous loads are made in slices between events (`SlicedIncubation`).
inline std::unique_ptr<QQuickWindow> makeWindow(QQmlEngine& engine, const QByteArray& qml,
                                                const QVariantMap& initialProperties = {}) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl::fromLocalFile(QStringLiteral("/Bench.qml")));
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component.createWithInitialProperties(initialProperties)));
    if (!window) {
        qWarning().noquote() << component.errorString();
        return window;
    }
    engine.setIncubationController(new SlicedIncubation(&engine));
    return window;
}

// Records every drawn frame of a window while it lives; `onFrame` (optional) runs after each, to move
// what is measured on by a step a frame.
class FrameTimer {
public:
    explicit FrameTimer(QQuickWindow& window, std::function<void()> onFrame = {})
        : m_onFrame(std::move(onFrame)) {
        m_clock.start();
        m_connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { frameDrawn(); });
    }
    ~FrameTimer() { QObject::disconnect(m_connection); }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Forgets the frames so far; the next frame starts the count again.
    void restart() {
        m_intervalsMs.clear();
        m_busyMs = 0;
        m_lastFrameNs = -1;
        m_drawn = 0;
    }

    // Marks the moment something happens (data arriving, say), to time the frame that shows it.
    void mark() {
        m_markNs = m_clock.nsecsElapsed();
        m_sinceMarkMs = -1;
        m_markedFrameMs = -1;
    }
    // From mark() until the next frame was drawn; -1 until it is.
    double sinceMarkMs() const { return m_sinceMarkMs; }
    // The time between that frame and the one before it: within the budget, what happened cost no frame.
    double markedFrameMs() const { return m_markedFrameMs; }

    // Frames drawn since the start or the last restart.
    int drawn() const { return m_drawn; }
    // The time between two drawn frames, one for every frame after the first.
    int intervals() const { return int(m_intervalsMs.size()); }
    double longestMs() const {
        return m_intervalsMs.empty() ? 0 : *std::max_element(m_intervalsMs.begin(), m_intervalsMs.end());
    }
    double meanMs() const {
        return m_intervalsMs.empty()
                   ? 0
                   : std::accumulate(m_intervalsMs.begin(), m_intervalsMs.end(), 0.0) / double(intervals());
    }
    double percentileMs(double share) const {
        if (m_intervalsMs.empty()) {
            return 0;
        }
        std::vector<double> sorted = m_intervalsMs;
        const auto rank = std::min(sorted.size() - 1, size_t(std::ceil(share * double(sorted.size())) - 1));
        std::nth_element(sorted.begin(), sorted.begin() + qsizetype(rank), sorted.end());
        return sorted[rank];
    }
    int overBudget() const {
        return int(std::count_if(m_intervalsMs.begin(), m_intervalsMs.end(),
                                 [](double interval) { return interval > kFrameBudgetMs; }));
    }
    // Each whole budget past a frame's own slot is one frame missed.
    double dropped() const {
        double missed = 0;
        for (const double interval : m_intervalsMs) {
            missed += std::max(0.0, std::floor(interval / kFrameBudgetMs) - 1);
        }
        return missed;
    }
    // The main thread's processor time between two frames, on average.
    double busyMsPerFrame() const { return m_intervalsMs.empty() ? 0 : m_busyMs / double(intervals()); }

    // The figures above as the benchmark's counters.
    void report(benchmark::State& state) const {
        state.counters["frames"] = intervals();
        state.counters["longest_frame_ms"] = longestMs();
        state.counters["mean_frame_ms"] = meanMs();
        state.counters["p95_frame_ms"] = percentileMs(0.95);
        state.counters["frames_over_16_7ms"] = overBudget();
        state.counters["dropped_frames"] = dropped();
        state.counters["busy_ms_per_frame"] = busyMsPerFrame();
    }

private:
    void frameDrawn() {
        const qint64 now = m_clock.nsecsElapsed();
        const double cpuNow = threadCpuMs();
        if (m_lastFrameNs >= 0) {
            m_intervalsMs.push_back(double(now - m_lastFrameNs) / 1e6);
            m_busyMs += cpuNow - m_cpuAtLastFrameMs;
        }
        if (m_markNs >= 0) {
            m_sinceMarkMs = double(now - m_markNs) / 1e6;
            m_markedFrameMs = m_lastFrameNs >= 0 ? double(now - m_lastFrameNs) / 1e6 : m_sinceMarkMs;
            m_markNs = -1;
        }
        m_lastFrameNs = now;
        m_cpuAtLastFrameMs = cpuNow;
        ++m_drawn;
        if (m_onFrame) {
            m_onFrame();
        }
    }

    std::function<void()> m_onFrame;
    QElapsedTimer m_clock;
    QMetaObject::Connection m_connection;
    std::vector<double> m_intervalsMs;
    double m_busyMs = 0;
    double m_cpuAtLastFrameMs = 0;
    qint64 m_lastFrameNs = -1;
    qint64 m_markNs = -1;
    double m_sinceMarkMs = -1;
    double m_markedFrameMs = -1;
    int m_drawn = 0;
};

} // namespace nelmo::bench
