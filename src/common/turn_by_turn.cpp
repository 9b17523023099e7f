/*
 * Keeps at most one timer pending, its id in m_turn; each turn starts the next timer before it
 * runs its own job.
 */
#include "common/turn_by_turn.h"

namespace nelmo {

using namespace std::chrono_literals;

TurnByTurn::~TurnByTurn() {
    if (m_turn) {
        timerSource().cancel(*m_turn);
    }
}

void TurnByTurn::replace(std::deque<std::function<void()>> jobs) {
    m_jobs = std::move(jobs);
    // A turn already pending is kept and takes the first of the new jobs.
    if (!m_turn && !m_jobs.empty()) {
        m_turn = timerSource().start(0ms, [this] { runNext(); });
    }
}

void TurnByTurn::runNext() {
    m_turn.reset();
    if (m_jobs.empty()) {
        return;
    }
    const std::function<void()> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Asked before the job runs, which may replace the jobs itself.
    if (!m_jobs.empty()) {
        m_turn = timerSource().start(0ms, [this] { runNext(); });
    }
    job();
}

} // namespace nelmo
