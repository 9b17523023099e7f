#pragma once

// Jobs run one per turn of the event loop, in order: each waits for a timer of no delay after the one
// before, so that the loop draws frames and reads its sockets between them. Many jobs that must all start
// (a delay test of every group) then never hold the loop for the time of all of them.

#include "common/timer_source.h"

#include <deque>
#include <functional>
#include <optional>

namespace nelmo {

class TurnByTurn {
public:
    TurnByTurn() = default;
    ~TurnByTurn();
    TurnByTurn(const TurnByTurn&) = delete;
    TurnByTurn& operator=(const TurnByTurn&) = delete;

    // The jobs not yet run are dropped for these; the first runs at the next turn.
    void replace(std::deque<std::function<void()>> jobs);
    qsizetype pending() const { return qsizetype(m_jobs.size()); }

private:
    void runNext();

    std::deque<std::function<void()>> m_jobs;
    std::optional<TimerId> m_turn;
};

} // namespace nelmo
