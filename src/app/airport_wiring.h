#pragma once

// The panel account in the running application: the airport's profile operations over the store and
// the controller, the quota, the subscription sync (also the sign-out of a session the panel refuses),
// the sign-in gate around the home frame, and what the screens reach of them through `Airport`.

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "controller/store_airport_host.h"
#include "ui/airport/airport.h"
#include "ui/airport/auth_gate.h"

namespace nelmo {

class AppComposition;
class AppController;

class AirportWiring {
public:
    // Both must outlive the wiring; installs the screens' links until the wiring goes.
    AirportWiring(AppComposition& composition, AppController& controller);
    ~AirportWiring();
    AirportWiring(const AirportWiring&) = delete;
    AirportWiring& operator=(const AirportWiring&) = delete;

    AirportQuota& quota() { return m_quota; }
    AirportProfileSync& sync() { return m_sync; }

private:
    // The sign-out of a session the panel refused, with a message saying so.
    QCoro::Task<void> signOutRefusedSession();

    StoreAirportHost m_host;
    AirportQuota m_quota;
    AirportProfileSync m_sync;
    AuthGate m_gate;
    AirportLinks m_links;
};

} // namespace nelmo
