#pragma once

// How long the panel client waits. All of them run on the TimerSource, so tests drive them in virtual
// time.

#include <chrono>

namespace nelmo {

struct PanelTimings {
    // From sending until the whole request has gone out (the connection made).
    std::chrono::milliseconds connect{5000};
    // After the request has gone out, between two arrivals of the answer's bytes.
    std::chrono::milliseconds receive{5000};
    // A whole call, however steadily its answer keeps arriving.
    std::chrono::milliseconds total{20000};
    // The same two limits for one endpoint probe.
    std::chrono::milliseconds probe{4000};
    // A whole probe pass, however many bases it probes.
    std::chrono::milliseconds probePass{4000};
};

} // namespace nelmo
