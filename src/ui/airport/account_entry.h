#pragma once

// What a sign-in and a registration do once the panel has given a session token: the account's
// subscription is fetched and an account without a plan is refused before anything is kept; then the
// token becomes the session and the profiles are brought in step with the subscription. The steps run
// to their end even when the form that started them has gone.

#include "airport/v2_subscribe_data.h"

#include <QCoroTask>
#include <QString>

namespace nelmo {

class AirportProfileSync;
class PanelApi;

// The airport services the sign-in screens work with; all live for the whole run.
struct AccountServices {
    PanelApi& api;
    AirportProfileSync& sync;
};

// The subscription of the account; fails with the no-plan text (MessageError) when the account has no
// plan. The profile is labelled with the subscription's e-mail, else `fallbackLabel`.
QCoro::Task<V2SubscribeData> enterAccount(AccountServices services, QString token, QString fallbackLabel);

// The subscription's e-mail, else `fallback`.
QString profileLabelOf(const V2SubscribeData& subscription, const QString& fallback);

} // namespace nelmo
