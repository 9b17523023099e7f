#pragma once

// The account's subscription as the panel reports it (the data of GET "/user/getSubscribe"): the
// address the profile is downloaded from, the plan and the traffic figures.

#include "airport/panel_readers.h"
#include "common/record.h"
#include "models/subscription_info.h"

#include <QString>
#include <optional>

namespace nelmo {

struct V2SubscribeData {
    QString subscribeUrl;
    QString email;
    // As received: an integer, a text or null (no plan). The free plan is the one whose text form is
    // "3".
    json::value planId;
    qint64 upload = 0;
    qint64 download = 0;
    qint64 transferEnable = 0;
    // Seconds since the Unix epoch; 0: none.
    qint64 expiredAt = 0;
    // Days until the traffic is next reset; 0 is today.
    std::optional<qint64> resetDay;

    // Fails with "No subscribe_url" (MessageError) when the address is missing or empty, with a
    // JsonError when a text member holds another kind.
    static V2SubscribeData fromJson(const json::value& value);

    // The figures as the profile keeps them; the plan id read from its text form, 0 when it does not
    // read as an integer.
    SubscriptionInfo toSubscriptionInfo() const;

    // Whether the account has a plan at all (a plan id that is not null).
    bool hasPlan() const { return !planId.is_null(); }
    // The free plan whose traffic is used up: nothing more goes through until the user registers
    // again or upgrades.
    bool isFreePlanUsedUp() const;

    bool operator==(const V2SubscribeData&) const = default;
    static constexpr auto describe() {
        return record<V2SubscribeData>(
            "V2SubscribeData",
            field("subscribeUrl", &V2SubscribeData::subscribeUrl).key("subscribe_url").readWith(strictText),
            field("email", &V2SubscribeData::email).readWith(strictText),
            field("planId", &V2SubscribeData::planId).key("plan_id"),
            field("upload", &V2SubscribeData::upload).key("u").readWith(tolerantInt),
            field("download", &V2SubscribeData::download).key("d").readWith(tolerantInt),
            field("transferEnable", &V2SubscribeData::transferEnable)
                .key("transfer_enable")
                .readWith(tolerantInt),
            field("expiredAt", &V2SubscribeData::expiredAt).key("expired_at").readWith(tolerantInt),
            field("resetDay", &V2SubscribeData::resetDay).key("reset_day").readWith(optionalInt));
    }
};

} // namespace nelmo
