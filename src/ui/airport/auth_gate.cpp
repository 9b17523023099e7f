#include "ui/airport/auth_gate.h"

#include "airport/airport_profile_sync.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "desktop/render.h"
#include "l10n/app_localizations.h"
#include "state/provider.h"

#include <QPointer>

namespace nelmo {

AuthGate::AuthGate(Provider<bool>& initialized, AccountServices services, AirportAuthBridge& bridge,
                   std::function<void()> checkForUpdate, QObject* parent)
    : QObject(parent)
    , m_initialized(initialized)
    , m_services(services)
    , m_bridge(bridge)
    , m_checkForUpdate(std::move(checkForUpdate))
    , m_requireLogin(std::make_shared<const std::function<void()>>([this] { setChecked(false); })) {
    m_bridge.setHook(m_requireLogin);
    m_initializedWatch = m_initialized.listen([this](bool) { onInitialized(); }, true);
}

AuthGate::~AuthGate() {
    m_bridge.unregister(m_requireLogin);
}

AuthGate::Page AuthGate::page() const {
    if (!m_initialized.value() || !m_sessionChecked) {
        return Page::progress;
    }
    return m_signedIn ? Page::home : Page::signIn;
}

void AuthGate::authenticated() {
    setChecked(true);
    triggerVersionCheck();
}

void AuthGate::onInitialized() {
    Q_EMIT pageChanged();
    if (!m_initialized.value() || m_restoreScheduled) {
        return;
    }
    m_restoreScheduled = true;
    runAfterNextFrame(this, [this] { restoreSession(); });
}

QCoro::Task<void> AuthGate::restoreSession() {
    const QPointer<AuthGate> self(this);
    // Copied: the steps outlive the gate.
    const AccountServices services = m_services;
    const std::optional<QString> token = services.api.session().token();
    if (!token) {
        setChecked(false);
        co_return;
    }
    bool usedUp = false;
    try {
        V2boardClient client(services.api);
        auto fetching = client.getSubscribe(*token);
        const V2SubscribeData subscription = co_await fetching;
        if (!subscription.hasPlan()) {
            throw MessageError(AppLocalizations::current().noSubscriptionError());
        }
        auto syncing = services.sync.syncAirportSubscription(
            profileLabelOf(subscription, AppLocalizations::current().profile()), subscription.subscribeUrl);
        co_await syncing;
        usedUp = subscription.isFreePlanUsedUp();
    } catch (...) {
        // Whatever went wrong, the stored session ends and the sign-in page shows; no message.
        services.api.session().setToken(std::nullopt);
        if (self) {
            self->setChecked(false);
        }
        co_return;
    }
    if (!self) {
        co_return;
    }
    authenticated();
    if (usedUp) {
        Q_EMIT planExhaustedShown();
        auto closing = m_planExhausted.wait();
        co_await closing;
    }
}

void AuthGate::setChecked(bool signedIn) {
    if (m_sessionChecked && m_signedIn == signedIn) {
        return;
    }
    m_sessionChecked = true;
    m_signedIn = signedIn;
    Q_EMIT pageChanged();
}

void AuthGate::triggerVersionCheck() {
    runAfterNextFrame(this, [this] { m_checkForUpdate(); });
}

} // namespace nelmo
