#pragma once

// The control layer put together as start-up does it, without any screen: the state container seeded
// from the first application state and the loaded configuration, the controller's access to it, the
// profile operations, the core manager turning core events into state and keeping the core in step,
// the configuration's autosave, the public-IP checks and group refreshes that state changes ask for, and
// the HTTP route following the proxy's running state and mixed port.
// The window, tray and other desktop managers wrap this in the full application.

#include "controller/app_state_listeners.h"
#include "controller/core_manager.h"
#include "controller/profile_auto_update.h"
#include "controller/profile_operations.h"
#include "controller/store_profiles_host.h"
#include "controller/store_state_access.h"
#include "state/config_autosave.h"
#include "state/store.h"

#include <QCoroTask>
#include <QObject>
#include <functional>

namespace nelmo {

class AppController;
class CoreController;
class CoreEventManager;

// What the composition wires but does not own; each lives for the whole run.
struct AppLinks {
    CoreController& core;
    CoreEventManager& events;
    AppController& controller;
    // Whether the application is in the foreground (the desktop's lifecycle).
    std::function<bool()> isForeground;
    // Saves the configuration (the preferences store).
    ConfigAutosave::Save saveConfig;
};

// The store's services of the running application: the public-IP check over the HTTP client, the
// process's database, failed writes shown as status messages.
StoreServices applicationStoreServices();

class AppComposition {
public:
    // Builds the store with the overrides of `firstState`, then those of `config`.
    AppComposition(const AppState& firstState, const Config& config, StoreServices services, AppLinks links);
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    // The stored profiles become the store's list, in their stored order (before the interface reads
    // it, so that the first automatic update finds them).
    QCoro::Task<void> loadStoredProfiles();
    // Attaches the controller with the store's access, then, until the composition goes, has downloads
    // send the controller's User-Agent and the application's log lines reach the in-app log list as
    // well, and starts the automatic profile updates: a pass now, then 1200 s after each pass.
    QCoro::Task<void> attach(QObject* context);

    Store& store() { return m_store; }
    StateAccess& stateAccess() { return m_stateAccess; }
    ProfileOperations& profiles() { return m_profiles; }

private:
    // Hands the running state and the mixed port to the HTTP route.
    void updateHttpRoute();

    AppLinks m_links;
    std::function<Database&()> m_database;
    Store m_store;
    StoreStateAccess m_stateAccess;
    StoreProfilesHost m_profilesHost;
    ProfileOperations m_profiles;
    ProfileAutoUpdate m_autoUpdate;
    ConfigAutosave m_autosave;
    CoreManager m_coreManager;
    AppStateListeners m_stateListeners;
    Subscription m_isStartWatch;
    Subscription m_mixedPortWatch;
    bool m_logSinkAttached = false;
    bool m_userAgentAttached = false;
};

} // namespace nelmo
