#pragma once

// The public IP check shown on the dashboard. Checks are asked for through a 300 ms debounce; each
// check cancels the one in flight, and a result that arrives after a newer check began never turns
// that check's loading state into an error.

#include "models/core_facing_state.h"
#include "state/ip_check.h"
#include "state/notifier.h"

#include <chrono>
#include <memory>
#include <optional>

namespace nelmo {

class NetworkDetection : public Notifier<NetworkDetectionState> {
public:
    static constexpr std::chrono::milliseconds debounce{300};

    // `isInit` and `isStart` are read at each check.
    NetworkDetection(QString name, Provider<bool>& isInit, Provider<bool>& isStart, CheckIp checkIp);
    ~NetworkDetection() override;

    // Asks for a check; 300 ms after the last call of a burst one check runs.
    void startCheck();

private:
    QCoro::Task<void> checkIp();

    Provider<bool>& m_isInit;
    Provider<bool>& m_isStart;
    CheckIp m_checkIp;
    // Whether the proxy was started at the last check; none before the first.
    std::optional<bool> m_lastCheckStarted;
    std::shared_ptr<CancelToken> m_cancel;
    // When the latest check began, in milliseconds since the epoch.
    qint64 m_latestCheckMs = 0;
    std::shared_ptr<NetworkDetection*> m_alive = std::make_shared<NetworkDetection*>(this);
};

} // namespace nelmo
