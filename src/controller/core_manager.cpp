/*
 * Feeds core events into the runtime state and pushes state changes back to the core. Events
 * arrive through the listener methods, which store their data and, for delays and loaded
 * providers, schedule a debounced group refresh. In the other direction, watch() compares each new
 * value with the last one seen and acts on a difference. Provider loading and crash handling are
 * coroutines, so they can still be waiting when the manager is destroyed.
 */
#include "controller/core_manager.h"

#include "common/common_print.h"
#include "common/debouncer.h"
#include "common/token_redaction.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "models/core/delay.h"
#include "models/log.h"
#include "models/tracker_info.h"
#include "state/runtime_state.h"

namespace nelmo {

CoreManager::CoreManager(RuntimeState& state, CoreController& core, CoreManagerWatched watched,
                         CoreManagerActions actions, CoreEventManager& events)
    : m_state(state)
    , m_core(core)
    , m_actions(std::move(actions))
    , m_events(events)
    , m_alive(std::make_shared<CoreManager*>(this)) {
    m_events.addListener(this);
    watch(watched);
}

// The debouncer is shared and outlives the manager, so refreshes still pending under both tags are
// cancelled here. Coroutines are not cancelled; loadProvider notices the end through m_alive.
CoreManager::~CoreManager() {
    m_events.removeListener(this);
    debouncer().cancel(FunctionTag::updateDelay);
    debouncer().cancel(FunctionTag::loadedProvider);
}

void CoreManager::watch(CoreManagerWatched watched) {
    // A profile switch is a change of the current profile id. Its set-up inputs have no value until they
    // are read, and reading them can fail: the full set-up waits for them and reports such a failure.
    m_profileId = watched.currentProfileId.value();
    m_profileWatch = watched.currentProfileId.listen([this](const std::optional<qint64>& next) {
        if (next == m_profileId) {
            return;
        }
        m_profileId = next;
        m_actions.fullSetup();
    });
    m_setupStateWatch = watched.currentSetupState.listen([](const std::optional<SetupState>&) {});

    m_updateParams = watched.updateParams.value();
    m_updateParamsWatch = watched.updateParams.listen([this](const UpdateParams& next) {
        // Remembering the last value keeps a notification with equal parameters from pushing the
        // configuration again.
        if (next == m_updateParams) {
            return;
        }
        m_updateParams = next;
        m_actions.updateConfigDebounce();
    });

    m_openLogsWatch = watched.appSetting.listen(
        [this](const AppSettingProps& setting) {
            // m_openLogs starts empty, so the first setting delivered counts as a change even when
            // it is false, and the core is told to start or stop logging. Later changes to other
            // application settings end here.
            if (setting.openLogs == m_openLogs) {
                return;
            }
            m_openLogs = setting.openLogs;
            if (setting.openLogs) {
                m_core.startLog();
            } else {
                m_core.stopLog();
            }
        },
        true);
}

void CoreManager::onLog(const Log& log) {
    // The core names the addresses it fetches (providers, rule sets), tokens and all.
    Log shown = log;
    // Redaction comes before both uses, so the stored log and the error message shown to the user
    // carry the same cleaned text.
    shown.payload = redactTokens(log.payload);
    m_state.logsProvider.addLog(shown);
    if (shown.logLevel == LogLevel::error) {
        m_actions.showNotifier(shown.payload);
    }
}

void CoreManager::onDelay(const Delay& delay) {
    m_state.delayDataSourceProvider.setDelay(delay);
    // The delay itself is stored at once; the group refresh waits 5000 ms under a shared tag, so a
    // burst of results need not refresh the groups once per node.
    debouncer().call(FunctionTag::updateDelay, m_actions.updateGroupsDebounce, groupsRefreshPause);
}

void CoreManager::onRequest(const TrackerInfo& request) {
    m_state.requestsProvider.addRequest(request);
}

void CoreManager::onLoaded(const QString& providerName) {
    loadProvider(providerName);
}

void CoreManager::onCrash(const QString& message) {
    handleCrash(message);
}

// Takes the name by value because the coroutine may resume after the reference given to onLoaded
// has ended. The weak copy of m_alive is taken before the wait for the same reason.
QCoro::Task<void> CoreManager::loadProvider(QString providerName) {
    const std::weak_ptr<CoreManager*> alive = m_alive;
    std::optional<ExternalProvider> provider;
    try {
        auto asking = m_core.getExternalProvider(providerName);
        provider = co_await asking;
    } catch (const std::exception& error) {
        // An unreadable reply: the provider list stays as it is and no refresh follows.
        commonPrint().log(QStringLiteral("loaded provider ") + providerName + QStringLiteral(": ") +
                              QString::fromUtf8(error.what()),
                          LogLevel::warning);
        co_return;
    }
    // Once expired, this points to a destroyed manager, so the check must come before m_state or
    // m_actions is touched.
    if (alive.expired()) {
        co_return;
    }
    m_state.providersProvider.setProvider(provider);
    debouncer().call(FunctionTag::loadedProvider, m_actions.updateGroupsDebounce, groupsRefreshPause);
}

QCoro::Task<void> CoreManager::handleCrash(QString message) {
    // A crash reported while the core is still connecting or already disconnected is ignored.
    // Since the status changes before the first wait, a second report during the shutdown also
    // stops here.
    if (m_state.coreStatusProvider.value() != CoreStatus::connected) {
        co_return;
    }
    m_state.coreStatusProvider.set(CoreStatus::disconnected);
    // In the background the message is dropped, but the core is shut down all the same.
    if (m_actions.isForeground()) {
        m_actions.showNotifier(message);
    }
    auto stopping = m_core.shutdown(false);
    co_await stopping;
}

} // namespace nelmo
