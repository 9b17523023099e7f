#include "controller/core_lifecycle.h"

#include "common/future_ext.h"
#include "core/controller/core_controller.h"

namespace nelmo {

QCoro::Task<void> CoreLifecycle::connectCore() {
    m_host.setCoreStatus(CoreStatus::connecting);
    auto elapsed = delayFor(kMinConnectTime);
    auto preloading = m_core.preload();
    const QString failure = co_await preloading;
    co_await elapsed;
    if (!failure.isEmpty()) {
        m_host.setCoreStatus(CoreStatus::disconnected);
        m_host.showNotifier(failure);
        co_return;
    }
    m_host.setCoreStatus(CoreStatus::connected);
}

QCoro::Task<void> CoreLifecycle::initCore() {
    auto asking = m_core.isInit();
    if (co_await asking) {
        auto updating = m_host.updateGroups();
        co_await updating;
        co_return;
    }
    // The answer tells nothing the next set-up would not: a core that failed to initialise fails it.
    auto initialising = m_core.init(m_host.version());
    co_await initialising;
}

QCoro::Task<void> CoreLifecycle::restartCore(bool start, bool fromSetup) {
    if (!fromSetup) {
        // A set-up in flight would otherwise send its configuration to the core being replaced.
        auto settled = m_host.setupIdle();
        co_await settled;
    }
    m_host.setCoreStatus(CoreStatus::disconnected);
    auto stopping = m_core.shutdown(true);
    co_await stopping;
    auto connecting = connectCore();
    co_await connecting;
    auto initialising = initCore();
    co_await initialising;
    const bool run = start || m_host.isStart();
    auto settingUp = run ? m_host.startWithInit() : m_host.applyProfileForced();
    if (fromSetup) {
        // The asking set-up still runs: this one waits behind it, so it is not awaited here.
        co_return;
    }
    co_await settingUp;
}

QCoro::Task<bool> CoreLifecycle::tryStartCore() {
    if (m_core.isCompleted()) {
        co_return false;
    }
    auto restarting = restartCore(true);
    co_await restarting;
    co_return true;
}

QCoro::Task<Result<bool>> CoreLifecycle::requestAdmin(bool enable, bool fromSetup) {
    bool value = enable;
    if (enable && !m_host.realTunEnable()) {
        auto asking = m_authorizer.authorizeCore();
        switch (co_await asking) {
        case AuthorizeCode::none:
            break;
        case AuthorizeCode::success: {
            // The core only gains the rights when it starts again; the restart sets it up anew.
            auto restarting = restartCore(false, fromSetup);
            co_await restarting;
            co_return Result<bool>::error(QString());
        }
        case AuthorizeCode::error:
            value = false;
            m_host.turnTunSwitchOff();
            break;
        }
    }
    m_host.setRealTunEnable(value);
    co_return Result<bool>::success(value);
}

} // namespace nelmo
