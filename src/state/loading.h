#pragma once

// The busy indicator of one area (profiles, proxies). Once started it shows for at least a second, so
// that a quick piece of work does not make it flicker.

#include "common/date_time.h"
#include "common/timer_source.h"
#include "state/notifier.h"

#include <chrono>
#include <optional>

namespace nelmo {

class Loading : public Notifier<bool> {
public:
    static constexpr std::chrono::milliseconds minimumShown{1000};

    explicit Loading(QString name)
        : Notifier(std::move(name), [] { return false; }) {}
    ~Loading() override;

    // Shows the indicator; a stop still waiting for the rest of its second is called off.
    void start();
    // Hides the indicator once it has shown for a second since the last start (at once without a start).
    void stop();

private:
    void cancelPendingStop();

    std::optional<DateTime> m_startTime;
    std::optional<TimerId> m_pendingTimer;
};

} // namespace nelmo
