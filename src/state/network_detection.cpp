/*
 * Runs the IP check as a coroutine: startCheck() goes through the shared debouncer to checkIp(),
 * which publishes a loading state, awaits the request and publishes its outcome. The start time
 * and the cancel token of the latest check are kept as members, so a later check can cancel an
 * earlier one.
 */
#include "state/network_detection.h"

#include "common/common_print.h"
#include "common/debouncer.h"
#include "common/timer_source.h"

namespace nelmo {

NetworkDetection::NetworkDetection(QString name, Provider<bool>& isInit, Provider<bool>& isStart,
                                   CheckIp checkIp)
    : Notifier(std::move(name),
               [] { return NetworkDetectionState{.isLoading = true, .ipInfo = std::nullopt}; })
    , m_isInit(isInit)
    , m_isStart(isStart)
    , m_checkIp(std::move(checkIp)) {}

NetworkDetection::~NetworkDetection() {
    // The debounced call holds a bare this, so it must be cancelled before the object goes.
    debouncer().cancel(FunctionTag::checkIp);
    if (m_cancel) {
        m_cancel->cancel();
    }
}

void NetworkDetection::startCheck() {
    debouncer().call(
        FunctionTag::checkIp, [this] { checkIp(); }, debounce);
}

QCoro::Task<void> NetworkDetection::checkIp() {
    if (!m_isInit.value()) {
        co_return;
    }
    const bool isStart = m_isStart.value();
    // Before the first check m_lastCheckStarted is empty, which does not equal false, so that
    // check is not skipped. Going from started to stopped also runs a new one.
    if (!isStart && m_lastCheckStarted == false && value().ipInfo) {
        // The address known while stopped stays.
        co_return;
    }
    const qint64 startedMs = timerSource().now().millisecondsSinceEpoch();
    m_latestCheckMs = startedMs;
    if (m_cancel) {
        m_cancel->cancel();
    }
    auto cancel = std::make_shared<CancelToken>();
    m_cancel = cancel;
    commonPrint().log(QStringLiteral("checkIp start"));
    set(NetworkDetectionState{.isLoading = true, .ipInfo = std::nullopt});
    m_lastCheckStarted = isStart;

    // The object may be destroyed during the await. m_alive goes with it, so this weak pointer
    // must be tested before any member is touched again.
    const std::weak_ptr<NetworkDetection*> alive = m_alive;
    Result<IpInfo> result;
    try {
        auto request = m_checkIp(cancel);
        result = co_await request;
    } catch (const std::exception& error) {
        result = Result<IpInfo>::error(QString::fromUtf8(error.what()));
    }
    if (alive.expired()) {
        co_return;
    }
    commonPrint().log(QStringLiteral("checkIp res: ") + toText(result));
    // With checks begun at 1000 and 1400, a failure of the first finds 1400 <= 1000 false and does
    // not enter this branch.
    if (!result.isSuccess() && m_latestCheckMs <= startedMs) {
        set(NetworkDetectionState{.isLoading = true, .ipInfo = std::nullopt});
        co_return;
    }
    if (result.data) {
        set(NetworkDetectionState{.isLoading = false, .ipInfo = result.data});
    }
}

} // namespace nelmo
