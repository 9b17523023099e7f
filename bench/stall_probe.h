#pragma once

// A 1 ms timer on the main thread that measures how long the thread kept the event loop from it: the
// longest time between two ticks (what the user would see, the machine's load included), the longest
// main-thread CPU time between two ticks (the work that held the loop, without the time the thread
// waited for a processor), how much of the longest gap the thread spent waiting for a processor, and the
// 95th percentile of the gaps. Create it on the main thread.

#include "queued_time.h"
#include "thread_cpu.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <algorithm>

namespace nelmo::bench {

// The value below which `share` of the values lie; 0 for none.
inline double percentile(QList<double> values, double share) {
    if (values.isEmpty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, qsizetype(share * double(values.size()))));
}

class StallProbe {
public:
    StallProbe() {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { closeGap(); });
        m_clock.start();
        m_lastCpuMs = threadCpuMs();
        m_lastQueuedNs = m_queued.nsecs();
        m_tick.start();
    }

    // The first reading ends the measurement and counts the gap still open then: a stall that ends the
    // measured work (the frame after its last step, say) has no tick after it.
    double longestMs() {
        end();
        return m_longestGapMs;
    }
    double p95Ms() {
        end();
        return percentile(m_gapsMs, 0.95);
    }
    double longestBusyMs() {
        end();
        return m_longestBusyMs;
    }
    double longestQueuedMs() {
        end();
        return m_longestQueuedMs;
    }

private:
    void end() {
        if (m_tick.isActive()) {
            m_tick.stop();
            closeGap();
        }
    }
    void closeGap() {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        const double cpu = threadCpuMs();
        const qint64 queued = m_queued.nsecs();
        if (now - m_lastMs > m_longestGapMs) {
            m_longestGapMs = now - m_lastMs;
            m_longestQueuedMs = double(queued - m_lastQueuedNs) / 1e6;
        }
        m_gapsMs.append(now - m_lastMs);
        m_longestBusyMs = std::max(m_longestBusyMs, cpu - m_lastCpuMs);
        m_lastMs = now;
        m_lastCpuMs = cpu;
        m_lastQueuedNs = queued;
    }

    QTimer m_tick;
    QElapsedTimer m_clock;
    QueuedTime m_queued;
    QList<double> m_gapsMs;
    double m_lastMs = 0;
    double m_lastCpuMs = 0;
    double m_longestBusyMs = 0;
    double m_longestGapMs = 0;
    qint64 m_lastQueuedNs = 0;
    // The part of the longest gap the thread was ready but waited for a processor.
    double m_longestQueuedMs = 0;
};

} // namespace nelmo::bench
