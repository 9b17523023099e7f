/*
 * The map holds the timer of each blocked tag, so its presence there alone decides whether a call
 * is dropped.
 */
#include "common/throttler.h"

namespace nelmo {

bool Throttler::call(FunctionTag tag, std::function<void()> function, std::chrono::milliseconds duration,
                     bool fire) {
    if (m_blocked.contains(tag)) {
        return true;
    }
    if (fire) {
        function();
        m_blocked[tag] = timerSource().start(duration, [this, tag] { m_blocked.erase(tag); });
    } else {
        // With 600 ms, calls at 100 and 500 are dropped and the first runs at 600.
        m_blocked[tag] = timerSource().start(duration, [this, tag, function = std::move(function)] {
            function();
            // Freed last: a call for this tag from inside the function is dropped.
            m_blocked.erase(tag);
        });
    }
    return false;
}

void Throttler::cancel(FunctionTag tag) {
    const auto found = m_blocked.find(tag);
    if (found == m_blocked.end()) {
        return;
    }
    timerSource().cancel(found->second);
    m_blocked.erase(found);
}

Throttler& throttler() {
    static Throttler instance;
    return instance;
}

} // namespace nelmo
