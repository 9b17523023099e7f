#pragma once

// What the airport's home and account screens reach: the state container, the actions they ask of the
// application, the user feedback, and the account's quota and sign-out once the panel client runs in the
// application. The application installs the links before the window's QML loads; the screens' view models
// take them when QML makes them.

#include "airport/airport_auth_bridge.h"

#include <QCoroTask>

namespace nelmo {

class AirportActions;
class AirportProfileSync;
class PanelApi;
class AirportQuota;
class Store;
class UserFeedback;

struct AirportScreenLinks {
    Store& store;
    AirportActions& actions;
    UserFeedback& feedback;
    // Without them the quota is not refreshed, the account record not read and the sign-out only
    // returns to the sign-in page.
    AirportQuota* quota = nullptr;
    AirportProfileSync* sync = nullptr;
    // Where a sign-out sends the interface back to the sign-in page.
    AirportAuthBridge& bridge = AirportAuthBridge::instance();
    // The panel client of the commerce screens; none: the process's.
    PanelApi* api = nullptr;

    // The installed links; throws std::logic_error before the application installed them.
    static const AirportScreenLinks& installed();
    static void install(const AirportScreenLinks* links);

    PanelApi& panelApi() const;

    // The account read again as the user asks (AirportProfileSync::refreshAccount, or only the quota's
    // figures without the sync).
    QCoro::Task<void> refreshAccount() const;
};

} // namespace nelmo
