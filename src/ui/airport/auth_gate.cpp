#include "ui/airport/auth_gate.h"

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "controller/error_wording.h"
#include "controller/user_feedback.h"
#include "desktop/render.h"
#include "l10n/app_localizations.h"
#include "net/request.h"
#include "state/provider.h"

#include <QPointer>

namespace nelmo {

namespace {

// How long the home frame of a kept session waits before asking the panel again.
constexpr std::chrono::seconds kSessionRetryInterval{10};

// The account's subscription, checked for a plan, with the profiles brought in step with it.
QCoro::Task<V2SubscribeData> resumeSession(AccountServices services, QString token) {
    V2boardClient client(services.api);
    auto fetching = client.getSubscribe(token);
    const V2SubscribeData subscription = co_await fetching;
    if (!subscription.hasPlan()) {
        throw MessageError(AppLocalizations::current().noSubscriptionError());
    }
    services.sync.quota().accountProvider.set(subscription);
    auto syncing = services.sync.syncAirportSubscription(
        profileLabelOf(subscription, AppLocalizations::current().profile()), subscription.subscribeUrl);
    co_await syncing;
    co_return subscription;
}

// A failure on the way to the panel, with no answer from it: the session is not in question.
bool isPanelUnreachable(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NetworkError& error) {
        switch (error.kind()) {
        case NetworkError::Kind::timeout:
        case NetworkError::Kind::connection:
        case NetworkError::Kind::badCertificate:
        case NetworkError::Kind::unknown:
            return true;
        case NetworkError::Kind::cancelled:
        case NetworkError::Kind::badResponse:
        case NetworkError::Kind::tooLarge:
            return false;
        }
    } catch (...) {
    }
    return false;
}

} // namespace

AuthGate::AuthGate(Provider<bool>& initialized, AccountServices services, AirportAuthBridge& bridge,
                   UserFeedback& feedback, std::function<void()> checkForUpdate, QObject* parent)
    : QObject(parent)
    , m_initialized(initialized)
    , m_services(services)
    , m_bridge(bridge)
    , m_feedback(feedback)
    , m_checkForUpdate(std::move(checkForUpdate))
    , m_requireLogin(std::make_shared<const std::function<void()>>([this] { setChecked(false); })) {
    m_bridge.setHook(m_requireLogin);
    m_retry.setSingleShot(true);
    m_retry.setInterval(kSessionRetryInterval);
    connect(&m_retry, &QTimer::timeout, this, [this] { retryRestore(); });
    m_initializedWatch = m_initialized.listen([this](bool) { onInitialized(); }, true);
    runAfterNextFrame(this, [this] { lookAtStoredSession(); });
}

QCoro::Task<AuthGate::ResumeOutcome> AuthGate::resumeOutcome(AccountServices services, QString token) {
    ResumeOutcome outcome;
    try {
        auto resuming = resumeSession(services, std::move(token));
        outcome.usedUp = (co_await resuming).isFreePlanUsedUp();
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

AuthGate::~AuthGate() {
    m_bridge.unregister(m_requireLogin);
}

AuthGate::Page AuthGate::page() const {
    if (!m_sessionChecked) {
        return Page::progress;
    }
    if (m_signedIn) {
        return Page::home;
    }
    // A sign-in brings the profiles in step and applies them, which needs the started application.
    return m_initialized.value() ? Page::signIn : Page::progress;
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
    lookAtStoredSession();
    m_restoreScheduled = true;
    runAfterNextFrame(this, [this] { restoreSession(); });
}

void AuthGate::lookAtStoredSession() {
    if (m_sessionLooked) {
        return;
    }
    m_sessionLooked = true;
    if (m_services.api.session().token() && m_services.sync.updatesInPlace()) {
        setChecked(true);
    }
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
    // Only a stored subscription profile shows the home before the restore: the sign-in page waits for it.
    const bool homeShown = m_signedIn;
    auto resuming = resumeOutcome(services, *token);
    const ResumeOutcome outcome = co_await resuming;
    if (!homeShown && outcome.failure && !isPanelUnreachable(outcome.failure)) {
        // The panel refused the session or the account: the stored session ends, no message.
        services.api.session().setToken(std::nullopt);
        if (self) {
            self->setChecked(false);
        }
        co_return;
    }
    if (!self || (homeShown && !m_signedIn)) {
        co_return;
    }
    setChecked(true);
    auto settling = settleHome(outcome, *token, true);
    co_await settling;
}

QCoro::Task<void> AuthGate::retryRestore() {
    const QPointer<AuthGate> self(this);
    const AccountServices services = m_services;
    const std::optional<QString> token = services.api.session().token();
    if (!token || !m_signedIn) {
        co_return;
    }
    auto resuming = resumeOutcome(services, *token);
    const ResumeOutcome outcome = co_await resuming;
    if (!self || !m_signedIn) {
        co_return;
    }
    auto settling = settleHome(outcome, *token, false);
    co_await settling;
}

QCoro::Task<void> AuthGate::settleHome(ResumeOutcome outcome, QString token, bool first) {
    const AccountServices services = m_services;
    const bool unreachable = outcome.failure && isPanelUnreachable(outcome.failure);
    if ((!outcome.failure || unreachable) && first) {
        triggerVersionCheck();
    }
    if (!outcome.failure) {
        if (first && outcome.usedUp) {
            Q_EMIT planExhaustedShown();
            auto closing = m_planExhausted.wait();
            co_await closing;
        }
        co_return;
    }
    if (unreachable) {
        // The stored session and profile stay in use; the panel is asked again until it answers.
        if (first) {
            m_feedback.showNotifier(AppLocalizations::current().panelUnreachable());
        }
        m_retry.start();
        co_return;
    }
    // A refused session signs out on its own; an account the panel now refuses is signed out here.
    if (services.api.session().isExpiring() || services.api.session().token() != token) {
        co_return;
    }
    AirportAuthBridge& bridge = m_bridge;
    UserFeedback& feedback = m_feedback;
    auto signingOut = services.sync.airportLogout();
    co_await signingOut;
    feedback.showNotifier(describeErrorForUser(outcome.failure));
    bridge.requireLogin();
}

void AuthGate::setChecked(bool signedIn) {
    if (m_sessionChecked && m_signedIn == signedIn) {
        return;
    }
    const bool leavesHome = m_signedIn;
    m_sessionChecked = true;
    m_signedIn = signedIn;
    Q_EMIT pageChanged();
    if (leavesHome) {
        m_retry.stop();
        Q_EMIT signedOut();
    }
}

void AuthGate::triggerVersionCheck() {
    runAfterNextFrame(this, [this] { m_checkForUpdate(); });
}

} // namespace nelmo
