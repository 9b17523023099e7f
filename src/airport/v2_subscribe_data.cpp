/*
 * Reads the account's subscription, insists on a download address, and derives the profile's
 * figures from it.
 */
#include "airport/v2_subscribe_data.h"

#include "common/app_errors.h"

namespace nelmo {

V2SubscribeData V2SubscribeData::fromJson(const json::value& value) {
    V2SubscribeData data = recordFromJson<V2SubscribeData>(value);
    if (data.subscribeUrl.isEmpty()) {
        throw MessageError(QStringLiteral("No subscribe_url"));
    }
    return data;
}

SubscriptionInfo V2SubscribeData::toSubscriptionInfo() const {
    // planId keeps the kind it was received in, so an id sent as text is parsed here.
    const qint64 plan =
        planId.is_int64() ? planId.get_int64() : parseIntegerText(textForm(planId)).value_or(0);
    return SubscriptionInfo{
        .upload = upload, .download = download, .total = transferEnable, .expire = expiredAt, .planId = plan};
}

bool V2SubscribeData::isFreePlanUsedUp() const {
    // Reaching the limit exactly counts as used up; a limit of 0 never does.
    return textForm(planId) == QLatin1String("3") && transferEnable > 0 &&
           upload + download >= transferEnable;
}

} // namespace nelmo
