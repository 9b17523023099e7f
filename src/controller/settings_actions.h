#pragma once

// What the settings screens ask of the application besides reading the state and the core: clearing
// all data, pruning orphan files, the effective configuration the routing rules pane reads, and the
// set-up after its changes. The controller implements it; tests give a fake.

#include "common/json.h"
#include "models/clash_config.h"
#include "models/core_facing_state.h"

#include <QCoroTask>
#include <functional>

namespace nelmo {

class SettingsActions {
public:
    virtual ~SettingsActions() = default;

    // Deletes all stored data, then exits (see AppController::handleClear).
    virtual QCoro::Task<void> handleClear() = 0;
    // Has the core delete the files no stored profile or script owns; fails with its first complaint.
    virtual QCoro::Task<void> shakingStore() = 0;
    // The effective configuration of the set-up state's profile with the patch (see
    // AppController::getProfile).
    virtual QCoro::Task<json::object> getProfile(ClashConfig patch, SetupState setupState) = 0;
    // A set-up when the inputs changed (always when forced); a failure is shown, never thrown.
    virtual QCoro::Task<void> applyProfile(bool force, std::function<void()> preloadInvoke, bool silence) = 0;
};

} // namespace nelmo
