#pragma once

// Runs a function once a burst of calls of the same tag has been quiet for a while: each call
// replaces the pending one of its tag. The arguments of a call travel inside its closure.

#include "common/timer_source.h"
#include "enum/enums.h"

#include <chrono>
#include <functional>
#include <unordered_map>

namespace nelmo {

class Debouncer {
public:
    static constexpr std::chrono::milliseconds defaultDuration{600};

    // Cancels the tag's pending call and schedules this one after `duration`.
    void call(FunctionTag tag, std::function<void()> function,
              std::chrono::milliseconds duration = defaultDuration);
    // Drops the tag's pending call, if any; its function does not run.
    void cancel(FunctionTag tag);

private:
    std::unordered_map<FunctionTag, TimerId> m_pending;
};

// The process-wide debouncer of the main thread.
Debouncer& debouncer();

} // namespace nelmo
