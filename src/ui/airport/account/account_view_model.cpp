/*
 * Feeds the account page from one derived state that joins the current profile, the panel's
 * account and the days to the next reset. Every change is copied into m_state and announced with
 * changed(), and the getters work their values out of m_state again on each read. The user record
 * comes by a separate path, a coroutine started in the constructor. Reading the user, refreshing
 * and signing out can all outlast the view, so they hold a QPointer and test it after waiting
 * before they touch a member.
 */
#include "ui/airport/account/account_view_model.h"

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "controller/airport_actions.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/kit/locale_follow.h"

#include <QPointer>
#include <QScopeGuard>

namespace nelmo {

namespace {

// Watching through `ref` makes these providers the inputs of the derived state. Without a quota
// service both panel fields stay empty and the profile alone fills the page.
AccountState accountStateOf(const AirportScreenLinks& links, Ref& ref) {
    return AccountState{
        .profile = ref.watch(links.store.currentProfileProvider),
        .account = links.quota ? ref.watch(links.quota->accountProvider) : std::nullopt,
        .resetDays = links.quota ? ref.watch(links.quota->nextResetDayProvider) : std::nullopt,
    };
}

} // namespace

AccountViewModel::AccountViewModel(QObject* parent)
    : AccountViewModel(AirportScreenLinks::installed(), parent) {}

AccountViewModel::AccountViewModel(const AirportScreenLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_source(std::make_shared<Derived<AccountState>>(
          QStringLiteral("accountState"), [&links](Ref& ref) { return accountStateOf(links, ref); },
          Lifetime::autoDispose)) {
    // m_watch is the last member declared, so it is destroyed first, before the state this
    // callback writes to.
    m_watch = m_source->listen(
        [this](const AccountState& state) {
            m_state = state;
            Q_EMIT changed();
        },
        true);
    // The getters fetch their texts from the current localizations, so announcing a change is
    // enough to have them read again in the new language.
    onLocaleChange(this, [this] { Q_EMIT changed(); });
    readUser();
}

// An existing profile decides alone; the panel's account is looked at only when there is none.
std::optional<SubscriptionInfo> AccountViewModel::figures() const {
    if (m_state.profile) {
        return m_state.profile->subscriptionInfo;
    }
    return m_state.account ? std::optional(m_state.account->toSubscriptionInfo()) : std::nullopt;
}

std::optional<ExpiryLabel> AccountViewModel::expiry() const {
    const std::optional<SubscriptionInfo> info = figures();
    // Zero stands in for missing figures, because expiryLabelOf gives no label for anything below
    // 1.
    return expiryLabelOf(info ? info->expire : 0, QDateTime::currentDateTime());
}

QString AccountViewModel::accountName() const {
    // The panel's e-mail names the account only while no profile exists; with a profile its label
    // is used, even when that is empty and gives the unknown-account text.
    if (!m_state.profile && m_state.account && !m_state.account->email.isEmpty()) {
        return m_state.account->email;
    }
    return accountNameOf(m_state.profile);
}

QString AccountViewModel::planLabel() const {
    return planLabelOf(figures());
}

QString AccountViewModel::avatarLabel() const {
    return avatarLabelOf(m_user, accountName());
}

QString AccountViewModel::expiryText() const {
    const std::optional<ExpiryLabel> label = expiry();
    return label ? label->text : QString();
}

bool AccountViewModel::expired() const {
    const std::optional<ExpiryLabel> label = expiry();
    return label && label->expired;
}

QString AccountViewModel::remainingValue() const {
    // The qualifier is needed: inside the class, the member traffic() hides the free function that
    // splits a byte count into value and unit.
    return nelmo::traffic(double(traffic().remaining)).value;
}

QString AccountViewModel::remainingUnit() const {
    return nelmo::traffic(double(traffic().remaining)).unit;
}

QString AccountViewModel::usedText() const {
    const TrafficShow used = nelmo::traffic(double(traffic().used));
    return used.value + u' ' + used.unit;
}

QString AccountViewModel::resetDayText() const {
    return resetDayTextOf(m_state.resetDays).value_or(QString());
}

void AccountViewModel::setPane(Pane pane) {
    if (m_pane != pane) {
        m_pane = pane;
        Q_EMIT paneChanged();
    }
}

void AccountViewModel::refresh() {
    // This guard holds because refreshFigures sets the flag before its first wait, so a second
    // call already finds it set.
    if (!m_refreshing) {
        runDetached(refreshFigures(), QStringLiteral("refreshAirportQuota"));
    }
}

QCoro::Task<void> AccountViewModel::refreshFigures() {
    const QPointer<AccountViewModel> self(this);
    setRefreshing(true);
    // Cleared however the refresh ends, unless the view went meanwhile.
    const auto done = qScopeGuard([self] {
        if (self) {
            self->setRefreshing(false);
        }
    });
    auto refreshing = m_links.refreshAccount();
    co_await refreshing;
}

void AccountViewModel::setRefreshing(bool refreshing) {
    if (m_refreshing != refreshing) {
        m_refreshing = refreshing;
        Q_EMIT refreshingChanged();
    }
}

void AccountViewModel::showPlans() {
    m_links.actions.toPage(PageLabel::plans);
}

void AccountViewModel::logout() {
    runDetached(signOut(), QStringLiteral("airportLogout"));
}

QCoro::Task<void> AccountViewModel::readUser() {
    if (!m_links.quota) {
        co_return;
    }
    const QPointer<AccountViewModel> self(this);
    const std::optional<V2UserInfo> user = co_await m_links.quota->userInfo();
    // The view may have been destroyed during the wait, and m_user belongs to it.
    if (self) {
        m_user = user;
        Q_EMIT changed();
    }
}

QCoro::Task<void> AccountViewModel::signOut() {
    const QPointer<AccountViewModel> self(this);
    const AppLocalizations& texts = AppLocalizations::current();
    const std::optional<bool> answer =
        co_await m_links.feedback.showMessage(texts.logoutConfirm(), true, texts.tip());
    // A missing answer counts as a refusal: only an explicit true goes on to sign out.
    if (!self || answer != true) {
        co_return;
    }
    if (AirportProfileSync* sync = m_links.sync) {
        co_await sync->airportLogout();
    }
    // Tested a second time because the logout above is another wait. The logout itself is not
    // undone when the view goes; only the move to the sign-in page is dropped.
    if (self) {
        m_links.bridge.requireLogin();
    }
}

} // namespace nelmo
