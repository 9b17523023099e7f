#pragma once

// Lets one call per tag through in each period and drops the others: either the call runs at once
// and the tag stays blocked for the period (`fire`), or it runs at the end of the period (trailing).

#include "common/timer_source.h"
#include "enum/enums.h"

#include <chrono>
#include <functional>
#include <unordered_map>

namespace nelmo {

class Throttler {
public:
    static constexpr std::chrono::milliseconds defaultDuration{600};

    // Gives true when the call was dropped because the tag is blocked, false when it was taken.
    bool call(FunctionTag tag, std::function<void()> function,
              std::chrono::milliseconds duration = defaultDuration, bool fire = false);
    // Unblocks the tag; a pending trailing function does not run.
    void cancel(FunctionTag tag);

private:
    std::unordered_map<FunctionTag, TimerId> m_blocked;
};

// The process-wide throttler of the main thread.
Throttler& throttler();

} // namespace nelmo
