#pragma once

// The application controller. It holds the root view, in which dialogs and messages are shown, and the
// access to the state container; its operations are grouped by concern, one source file per group
// (setup_controller_ext.cpp, ...). One instance per process, reached through appController().

#include "common/json.h"
#include "models/clash_config.h"
#include "models/core_facing_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

namespace nelmo {

class CoreController;
class StateAccess;

class AppController {
public:
    // `core` must outlive the controller.
    explicit AppController(CoreController& core);
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Start-up, once, after the first frame: keeps the root view and the state access, runs the start
    // sequence, then counts as attached. A second call fails at once and changes nothing.
    QCoro::Task<void> attach(QObject* context, StateAccess& ref);
    bool isAttached() const { return m_isAttached; }

    // SetupControllerExt: the effective configuration of a profile.
    //
    // The effective configuration of the set-up state's profile with the given patch; an empty map
    // without a profile id. Fails when the core cannot read the profile or the script fails.
    QCoro::Task<json::object> getProfile(ClashConfig patch, SetupState setupState);
    // The effective configuration of a profile from its set-up state and the stored patch, for previews;
    // never fails: any failure gives an empty map.
    QCoro::Task<json::object> getProfileWithId(qint64 profileId);

private:
    // The state access; throws when the controller is not attached yet.
    StateAccess& ref() const;

    CoreController& m_core;
    QPointer<QObject> m_context;
    StateAccess* m_ref = nullptr;
    bool m_isAttached = false;
};

AppController& appController();

} // namespace nelmo
