#pragma once

// The pieces of the state container the application controller is attached to. Start-up gives all of
// them from one StateAccess; a test gives the fakes of the pieces the code under test uses, and the
// controller throws when an operation reaches a piece it was not given.

#include "controller/state_access.h"

namespace nelmo {

struct ControllerState {
    SettingsAccess* settings = nullptr;
    CoreRunAccess* coreRun = nullptr;
    ProfilesAccess* profiles = nullptr;
    GroupsAccess* groups = nullptr;
    RunRecordsAccess* records = nullptr;
    ViewAccess* view = nullptr;

    static ControllerState of(StateAccess& whole) { return {&whole, &whole, &whole, &whole, &whole, &whole}; }
};

} // namespace nelmo
