#pragma once

// An external (proxy or rule) provider as the core reports it.

#include "common/record.h"
#include "models/subscription_info.h"

namespace nelmo {

// The core reports a provider's quota with capitalised keys ("Upload", "Download", "Total", "Expire");
// each missing or null figure is 0, a real number is cut to its integer part, and there is no plan id.
// Null: no quota reported.
std::optional<SubscriptionInfo> subscriptionInfoFormCore(const json::value& value);
// The same figures in the core's form, so that what is written reads back.
json::value subscriptionInfoToCore(const std::optional<SubscriptionInfo>& info);

struct ExternalProvider {
    QString name;
    QString type;
    std::optional<QString> path;
    int count = 0;
    std::optional<SubscriptionInfo> subscriptionInfo;
    QString vehicleType;
    DateTime updateAt;

    bool operator==(const ExternalProvider&) const = default;
    static constexpr auto describe() {
        using E = ExternalProvider;
        return record<E>("ExternalProvider", field("name", &E::name).required(),
                         field("type", &E::type).required(), field("path", &E::path),
                         field("count", &E::count).required(),
                         field("subscriptionInfo", &E::subscriptionInfo)
                             .key("subscription-info")
                             .readWith(&subscriptionInfoFormCore)
                             .writeWith(&subscriptionInfoToCore),
                         field("vehicleType", &E::vehicleType).key("vehicle-type").required(),
                         field("updateAt", &E::updateAt).key("update-at").required());
    }
};

} // namespace nelmo
