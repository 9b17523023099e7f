#pragma once

// The sign-in screens' links as the application installs them, over a test's sign-in world: the gate
// over a started mark of the test's own, the language setting, and the `Airport` singleton reaching
// them while the object lives. Update checks are counted.

#include "controller/global_state.h"
#include "state/notifier.h"
#include "support/sign_in_world.h"
#include "ui/airport/airport.h"
#include "ui/airport/auth_gate.h"

namespace nelmo::test {

struct AirportScreens {
    explicit AirportScreens(SignInWorld& world)
        : gate(started, world.services(), world.client.bridge, globalState(), [this] { ++updateChecks; })
        , links{world.services(), world.client.bridge, gate, appSetting} {
        Airport::install(&links);
    }
    ~AirportScreens() { Airport::install(nullptr); }
    AirportScreens(const AirportScreens&) = delete;
    AirportScreens& operator=(const AirportScreens&) = delete;

    Notifier<bool> started{QStringLiteral("initProvider"), [] { return false; }};
    Notifier<AppSettingProps> appSetting{QStringLiteral("appSettingProvider"),
                                         [] { return AppSettingProps{}; }};
    int updateChecks = 0;
    AuthGate gate;
    AirportLinks links;
};

} // namespace nelmo::test
