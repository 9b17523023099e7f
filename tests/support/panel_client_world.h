#pragma once

// The panel client as the application holds it, over the bases a test gives: its own preferences
// (session token and active base) in a temporary home, the bridge to the sign-in page counting its
// calls, and the shared panel API.

#include "airport/airport_auth_bridge.h"
#include "airport/panel_api.h"
#include "airport/session_token_store.h"
#include "storage/preferences.h"
#include "support/temp_home.h"

#include <QStringList>
#include <memory>

namespace nelmo::test {

struct PanelClientWorld {
    explicit PanelClientWorld(QStringList bases, PanelTimings timings = {})
        : api(std::move(bases), preferences, tokens, bridge, timings) {
        bridge.setHook(signInHook);
    }

    TempHome home;
    Preferences preferences{home.filePath(QStringLiteral("shared_preferences.json"))};
    PreferencesTokenStore tokens{preferences};
    AirportAuthBridge bridge;
    // How often the interface was sent to the sign-in page.
    int signInShown = 0;
    AirportAuthBridge::Hook signInHook =
        std::make_shared<const std::function<void()>>([this] { ++signInShown; });
    PanelApi api;
};

} // namespace nelmo::test
