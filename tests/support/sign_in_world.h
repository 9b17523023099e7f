#pragma once

// The sign-in screens' world: the stand-in panel with its demo accounts, the panel client over it in a
// temporary home, a real database under an application reduced to a profile list, and the airport's
// profile sync, as the screens' view models receive them.

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "support/fake_airport_host.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"
#include "ui/airport/account_entry.h"

#include <memory>

namespace nelmo::test {

// The panel's registration request.
inline const QString kRegisterPath = QStringLiteral("/passport/auth/register");

struct SignInWorld {
    SignInWorld() = default;
    SignInWorld(const SignInWorld&) = delete;
    SignInWorld& operator=(const SignInWorld&) = delete;
    ~SignInWorld() { test::await(database.close()); }

    AccountServices services() { return {client.api, sync}; }
    std::optional<QString> storedToken() const { return client.tokens.token(); }

    StandinPanelFixture panel;
    PanelClientWorld client{QStringList{panel.base()}};
    Database database{client.home.filePath(QStringLiteral("database.sqlite"))};
    FakeAirportHost host{database};
    AirportQuota quota{host, client.api};
    AirportProfileSync sync{host, database.rulesDao(), client.preferences, client.api, quota};
};

} // namespace nelmo::test
