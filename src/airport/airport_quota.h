#pragma once

// The account's traffic figures and plan come from the panel rather than from the subscription
// download: these operations copy them into the current profile's SubscriptionInfo, where the screens
// read them, and publish the days until the traffic is next reset.

#include "airport/v2_account_records.h"
#include "airport/v2_subscribe_data.h"
#include "state/notifier.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class AirportProfilesHost;
class PanelApi;

class AirportQuota {
public:
    // Both must outlive the object.
    AirportQuota(AirportProfilesHost& host, PanelApi& api);

    // Silent: without a session or a current profile nothing happens; a failure is only logged
    // ("applyV2boardQuotaFromApi: <error>").
    QCoro::Task<void> applyFromApi();
    // For the user: the figures, also without a current profile; a failure shown in the user's words
    // (nothing for a refused session). Without a session, nothing.
    QCoro::Task<void> refresh();
    // The account record; none without a session or on any failure.
    QCoro::Task<std::optional<V2UserInfo>> userInfo();

    // Days until the next traffic reset (0: today), none until the panel has told. Lives as long as the
    // object, watched or not.
    Notifier<std::optional<qint64>> nextResetDayProvider;
    // The panel's last word on the signed-in account (e-mail, plan, expiry, traffic), none before it
    // answered and after a sign-out. An account without a usable plan has no profile to hold these
    // figures, so the screens read them here.
    Notifier<std::optional<V2SubscribeData>> accountProvider;

private:
    // Fetches the figures and stores them in the profile that is current when they arrive.
    QCoro::Task<void> fetchInto(QString token);

    AirportProfilesHost& m_host;
    PanelApi& m_api;
};

} // namespace nelmo
