/*
 * Converts a provider's quota between the core's form and SubscriptionInfo. Reader and writer walk
 * the same table of keys and members, so a figure added there is handled in both directions.
 */
#include "models/core/external_provider.h"

#include <array>
#include <string_view>

namespace nelmo {

namespace {

constexpr std::array<std::pair<std::string_view, qint64 SubscriptionInfo::*>, 4> coreFigures{{
    {"Upload", &SubscriptionInfo::upload},
    {"Download", &SubscriptionInfo::download},
    {"Total", &SubscriptionInfo::total},
    {"Expire", &SubscriptionInfo::expire},
}};

} // namespace

std::optional<SubscriptionInfo> subscriptionInfoFormCore(const json::value& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_object()) {
        throwJsonType("object", value);
    }
    SubscriptionInfo info;
    for (const auto& [key, member] : coreFigures) {
        const json::value* figure = value.get_object().if_contains(key);
        if (figure && !figure->is_null()) {
            try {
                info.*member = fromJson<qint64>(*figure);
            } catch (const JsonError& error) {
                // The key goes in front so that the error tells which figure was unreadable, as in
                // "Total: ...".
                throw JsonError(std::string(key) + ": " + error.what());
            }
        }
    }
    return info;
}

json::value subscriptionInfoToCore(const std::optional<SubscriptionInfo>& info) {
    if (!info) {
        // Null rather than an empty object, which would read back as a present SubscriptionInfo.
        return nullptr;
    }
    json::object out;
    for (const auto& [key, member] : coreFigures) {
        out.emplace(key, (*info).*member);
    }
    return out;
}

} // namespace nelmo
