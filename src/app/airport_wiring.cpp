#include "app/airport_wiring.h"

#include "airport/airport_auth_bridge.h"
#include "airport/panel_api.h"
#include "airport/update_check.h"
#include "controller/app_composition.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "storage/database/database.h"
#include "storage/preferences.h"

namespace nelmo {

AirportWiring::AirportWiring(AppComposition& composition, AppController& controller)
    : m_host(composition.store(), composition.profiles(), controller, &Airport::offerUpdate)
    , m_quota(m_host, PanelApi::instance())
    , m_sync(m_host, Database::instance().rulesDao(), Preferences::instance(), PanelApi::instance(), m_quota)
    , m_gate(composition.store().initProvider, AccountServices{PanelApi::instance(), m_sync},
             AirportAuthBridge::instance(),
             [this] {
                 runDetached(autoCheckV2boardUpdate(m_host, PanelApi::instance(),
                                                    globalState().packageInfo.versionLabel()),
                             QStringLiteral("panel update check"));
             })
    , m_links{.services = AccountServices{PanelApi::instance(), m_sync},
              .bridge = AirportAuthBridge::instance(),
              .gate = m_gate,
              .appSetting = composition.store().appSettingProvider} {
    PanelApi::instance().session().setSignOut([this] { return m_sync.airportLogout(); });
    Airport::install(&m_links);
}

AirportWiring::~AirportWiring() {
    Airport::install(nullptr);
    PanelApi::instance().session().setSignOut({});
}

} // namespace nelmo
