#pragma once

// Times the frames a window draws inside a benchmark: the interval between two swapped frames, their
// longest, a percentile and how many went over a budget. `onFrame` runs after each frame, to move what
// is measured one step further (a scroll).

#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace nelmo::bench {

// One frame at 60 Hz.
constexpr double kFrameBudgetMs = 1000.0 / 60;

class FrameTiming {
public:
    explicit FrameTiming(QQuickWindow& window, std::function<void()> onFrame = {})
        : m_onFrame(std::move(onFrame)) {
        m_clock.start();
        m_connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { frameSwapped(); });
    }
    ~FrameTiming() { QObject::disconnect(m_connection); }
    FrameTiming(const FrameTiming&) = delete;
    FrameTiming& operator=(const FrameTiming&) = delete;

    int frames() const { return m_frames; }
    // Between two swapped frames, in the order drawn.
    const std::vector<double>& intervalsMs() const { return m_intervals; }
    double longestMs() const {
        return m_intervals.empty() ? 0 : *std::max_element(m_intervals.begin(), m_intervals.end());
    }
    // The interval that `share` (0 to 1) of the intervals do not exceed (nearest rank).
    double percentileMs(double share) const {
        if (m_intervals.empty()) {
            return 0;
        }
        std::vector<double> sorted = m_intervals;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = std::size_t(std::ceil(share * double(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    int over(double budgetMs = kFrameBudgetMs) const {
        return int(std::count_if(m_intervals.begin(), m_intervals.end(),
                                 [budgetMs](double interval) { return interval > budgetMs; }));
    }

private:
    void frameSwapped() {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_lastFrameNs >= 0) {
            m_intervals.push_back(double(now - m_lastFrameNs) / 1e6);
        }
        m_lastFrameNs = now;
        ++m_frames;
        if (m_onFrame) {
            m_onFrame();
        }
    }

    std::function<void()> m_onFrame;
    QElapsedTimer m_clock;
    QMetaObject::Connection m_connection;
    qint64 m_lastFrameNs = -1;
    int m_frames = 0;
    std::vector<double> m_intervals;
};

} // namespace nelmo::bench
