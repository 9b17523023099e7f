/*
 * Keeps the subscription figures that explain an empty proxies page and turns them into a
 * description and the choice of showing the free-plan offer. A derived state picks the figures,
 * the listener stores them in m_figures and emits changed(), and the getters read from there.
 */
#include "ui/airport/account/no_vpn_model.h"

#include "airport/airport_quota.h"
#include "controller/airport_actions.h"
#include "state/store.h"
#include "ui/airport/account/account_figures.h"
#include "ui/kit/locale_follow.h"

namespace nelmo {

NoVpnModel::NoVpnModel(QObject* parent)
    : NoVpnModel(AirportScreenLinks::installed(), parent) {}

NoVpnModel::NoVpnModel(const AirportScreenLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_source(std::make_shared<Derived<std::optional<SubscriptionInfo>>>(
          QStringLiteral("noVpnFigures"),
          [&links](Ref& ref) -> std::optional<SubscriptionInfo> {
              const std::optional<Profile> profile = ref.watch(links.store.currentProfileProvider);
              // A profile settles the matter and returns early, so the panel's account is watched
              // only while there is no profile.
              if (profile) {
                  return profile->subscriptionInfo;
              }
              // An account without a usable plan has no profile: the panel's own figures say why.
              const std::optional<V2SubscribeData> account =
                  links.quota ? ref.watch(links.quota->accountProvider) : std::nullopt;
              return account ? std::optional(account->toSubscriptionInfo()) : std::nullopt;
          },
          Lifetime::autoDispose)) {
    m_watch = m_source->listen(
        [this](const std::optional<SubscriptionInfo>& figures) {
            // Stored before the signal, since description() and offersFreePlan() read m_figures
            // when changed() reaches them.
            m_figures = figures;
            Q_EMIT changed();
        },
        true);
    // The description is worded on each read, so the figures need no new computation for another
    // language.
    onLocaleChange(this, [this] { Q_EMIT changed(); });
}

QString NoVpnModel::description() const {
    return noVpnDescriptionOf(m_figures);
}

bool NoVpnModel::offersFreePlan() const {
    return offersFreePlanOf(m_figures);
}

void NoVpnModel::showPlans() {
    m_links.actions.toPage(PageLabel::plans);
}

} // namespace nelmo
