#pragma once

// The clock and one-shot timers of the main thread's event loop behind one seam, so that debounces,
// throttles and time-outs can be driven in virtual time by tests (tests/support/virtual_time.h).

#include "common/date_time.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace nelmo {

using TimerId = std::uint64_t;

class TimerSource {
public:
    virtual ~TimerSource() = default;

    virtual DateTime now() const = 0;
    // Runs the callback once after the delay on the event loop; the id stays valid until it fires.
    virtual TimerId start(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    // Forgets a pending timer; an id that has fired or was cancelled is ignored.
    virtual void cancel(TimerId id) = 0;
};

// The installed source: the event loop's own unless a test installed another.
TimerSource& timerSource();
// Installs a source (nullptr restores the event loop's); the caller keeps ownership.
void installTimerSource(TimerSource* source);

} // namespace nelmo
