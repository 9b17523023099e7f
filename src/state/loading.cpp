/*
 * Keeps a busy flag on for a minimum time: start() notes the moment, and stop() clears the flag at
 * once or leaves the rest to a single timer.
 */
#include "state/loading.h"

namespace nelmo {

Loading::~Loading() {
    // The timer's callback captures `this`, so it must not outlive the object.
    cancelPendingStop();
}

void Loading::cancelPendingStop() {
    if (m_pendingTimer) {
        timerSource().cancel(*m_pendingTimer);
        m_pendingTimer.reset();
    }
}

void Loading::start() {
    cancelPendingStop();
    m_startTime = timerSource().now();
    set(true);
}

void Loading::stop() {
    if (!m_startTime) {
        set(false);
        return;
    }
    const qint64 elapsedMs =
        (timerSource().now().microsecondsSinceEpoch() - m_startTime->microsecondsSinceEpoch()) / 1000;
    if (elapsedMs >= minimumShown.count()) {
        set(false);
        return;
    }
    // A second stop within the wait replaces the first one's timer.
    cancelPendingStop();
    // A stop 300 ms after the start waits another 700; the callback clears the flag only if the
    // start time is still this one.
    const DateTime seenStart = *m_startTime;
    m_pendingTimer =
        timerSource().start(std::chrono::milliseconds(minimumShown.count() - elapsedMs), [this, seenStart] {
            m_pendingTimer.reset();
            if (m_startTime == seenStart) {
                set(false);
            }
        });
}

} // namespace nelmo
