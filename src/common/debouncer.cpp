/*
 * Holds one pending timer per tag; a new call cancels the old timer before starting its own.
 */
#include "common/debouncer.h"

namespace nelmo {

void Debouncer::call(FunctionTag tag, std::function<void()> function, std::chrono::milliseconds duration) {
    cancel(tag);
    m_pending[tag] = timerSource().start(duration, [this, tag, function = std::move(function)] {
        // Erased first, so the function may schedule its own tag again without losing the new
        // entry.
        m_pending.erase(tag);
        function();
    });
}

void Debouncer::cancel(FunctionTag tag) {
    const auto found = m_pending.find(tag);
    if (found == m_pending.end()) {
        return;
    }
    timerSource().cancel(found->second);
    m_pending.erase(found);
}

Debouncer& debouncer() {
    static Debouncer instance;
    return instance;
}

} // namespace nelmo
