#pragma once

// The one listener of core events while the application's interface lives: it turns the core's log
// lines, delay results, tracked requests, loaded providers and the end of the link into state, and
// keeps the running core in step with the current profile, the live settings and the log switch.

#include "core/event/core_event_listener.h"
#include "models/app_setting_props.h"
#include "models/core/update_params.h"
#include "models/core_facing_state.h"
#include "state/provider.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

class CoreController;
class CoreEventManager;
class RuntimeState;

// The values the manager keeps the core in step with.
struct CoreManagerWatched {
    Provider<std::optional<qint64>>& currentProfileId;
    // Watched for the whole run, so that the current profile's set-up inputs are ready for every set-up.
    Provider<std::optional<SetupState>>& currentSetupState;
    Provider<UpdateParams>& updateParams;
    Provider<AppSettingProps>& appSetting;
};

// What the manager asks of the controller and of the desktop.
struct CoreManagerActions {
    // A profile switch: the full set-up.
    std::function<void()> fullSetup;
    // The debounced push of the live settings to the running core.
    std::function<void()> updateConfigDebounce;
    // The debounced refresh of the groups.
    std::function<void()> updateGroupsDebounce;
    // Whether the application is in the foreground (resumed).
    std::function<bool()> isForeground;
    // A status message; empty texts are ignored by the receiver.
    std::function<void(const QString&)> showNotifier;
};

class CoreManager : public CoreEventListener {
public:
    static constexpr std::chrono::milliseconds groupsRefreshPause{5000};

    // Registers with `events` and starts watching; `state`, `core` and `events` must outlive it.
    CoreManager(RuntimeState& state, CoreController& core, CoreManagerWatched watched,
                CoreManagerActions actions, CoreEventManager& events);
    // Unregisters and drops its pending group refreshes.
    ~CoreManager() override;
    CoreManager(const CoreManager&) = delete;
    CoreManager& operator=(const CoreManager&) = delete;

    void onLog(const Log& log) override;
    void onDelay(const Delay& delay) override;
    void onRequest(const TrackerInfo& request) override;
    void onLoaded(const QString& providerName) override;
    void onCrash(const QString& message) override;

private:
    QCoro::Task<void> loadProvider(QString providerName);
    QCoro::Task<void> handleCrash(QString message);
    void watch(CoreManagerWatched watched);

    RuntimeState& m_state;
    CoreController& m_core;
    CoreManagerActions m_actions;
    CoreEventManager& m_events;
    std::optional<qint64> m_profileId;
    std::optional<UpdateParams> m_updateParams;
    std::optional<bool> m_openLogs;
    Subscription m_profileWatch;
    Subscription m_setupStateWatch;
    Subscription m_updateParamsWatch;
    Subscription m_openLogsWatch;
    // Handlers that wait hold a weak copy: one that resumes after the manager is gone does nothing.
    std::shared_ptr<CoreManager*> m_alive;
};

} // namespace nelmo
