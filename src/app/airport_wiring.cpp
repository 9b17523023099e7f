/*
 * Joins the panel account's parts to the running store and controller, and hooks them into two
 * process-wide places: the panel session's sign-out and the screens' links. Construction sets both
 * hooks and destruction clears both, so neither outlives the wiring.
 */
#include "app/airport_wiring.h"

#include "airport/airport_auth_bridge.h"
#include "airport/panel_api.h"
#include "airport/update_check.h"
#include "controller/app_composition.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "storage/database/database.h"
#include "storage/preferences.h"

namespace nelmo {

// Members are built in the header's order, and later ones take earlier ones: m_quota takes m_host,
// m_sync takes both, m_gate takes m_sync, m_links takes m_gate. Reordering the declarations would
// pass on objects not yet constructed.
AirportWiring::AirportWiring(AppComposition& composition, AppController& controller)
    : m_host(composition.store(), composition.profiles(), controller, &Airport::offerUpdate)
    , m_quota(m_host, PanelApi::instance())
    , m_sync(m_host, Database::instance().rulesDao(), Preferences::instance(), PanelApi::instance(), m_quota)
    , m_gate(composition.store().initProvider, AccountServices{PanelApi::instance(), m_sync},
             AirportAuthBridge::instance(), globalState(),
             [this] {
                 runDetached(autoCheckV2boardUpdate(m_host, PanelApi::instance(),
                                                    globalState().packageInfo.versionLabel()),
                             QStringLiteral("panel update check"));
             })
    , m_links{.services = AccountServices{PanelApi::instance(), m_sync},
              .bridge = AirportAuthBridge::instance(),
              .gate = m_gate,
              .appSetting = composition.store().appSettingProvider} {
    PanelApi::instance().session().setSignOut([this] { return signOutRefusedSession(); });
    // The next session opens on the home page, whichever page the last one left open.
    QObject::connect(&m_gate, &AuthGate::signedOut, &m_gate, [&store = composition.store()] {
        store.currentPageLabelProvider.set(PageLabel::dashboard);
    });
    Airport::install(&m_links);
}

QCoro::Task<void> AirportWiring::signOutRefusedSession() {
    auto signingOut = m_sync.airportLogout();
    // The notice below waits until the logout has finished; if that throws, no notice is shown.
    co_await signingOut;
    // Without a word the user would only find the sign-in page and a stopped proxy.
    globalState().showNotifier(AppLocalizations::current().notLoggedIn());
}

AirportWiring::~AirportWiring() {
    // Both hooks lead to members that are destroyed right after this body, so they go first.
    Airport::install(nullptr);
    PanelApi::instance().session().setSignOut({});
}

} // namespace nelmo
