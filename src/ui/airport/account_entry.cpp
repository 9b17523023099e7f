/*
 * Takes an account into use once a token exists: it fetches the subscription, refuses one without
 * a plan, then keeps the session and syncs the profiles.
 */
#include "ui/airport/account_entry.h"

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/app_errors.h"
#include "l10n/app_localizations.h"

namespace nelmo {

QString profileLabelOf(const V2SubscribeData& subscription, const QString& fallback) {
    return subscription.email.isEmpty() ? fallback : subscription.email;
}

// The parameters are taken by value because the coroutine still uses them after its waits, when
// the caller's own may be gone.
QCoro::Task<V2SubscribeData> enterAccount(AccountServices services, QString token, QString fallbackLabel) {
    V2boardClient client(services.api);
    auto fetching = client.getSubscribe(token);
    const V2SubscribeData subscription = co_await fetching;
    // Thrown before the token is stored, so a refused account leaves the session and
    // accountProvider as they were.
    if (!subscription.hasPlan()) {
        throw MessageError(AppLocalizations::current().noSubscriptionError());
    }
    services.api.session().setToken(token);
    services.sync.quota().accountProvider.set(subscription);
    auto syncing = services.sync.syncAirportSubscription(profileLabelOf(subscription, fallbackLabel),
                                                         subscription.subscribeUrl);
    co_await syncing;
    co_return subscription;
}

} // namespace nelmo
