#pragma once

// A proxy group as a Clash profile writes it ("proxy-groups").

#include "common/record.h"

#include <stdexcept>

namespace nelmo {

// A group type that the application does not implement. Like the profile words it stands for, it
// carries no message of its own.
class UnimplementedError : public std::logic_error {
public:
    UnimplementedError()
        : std::logic_error("UnimplementedError") {}
};

// The type of a group as a profile writes it: "select", "url-test", "fallback", "load-balance" or
// "relay", compared exactly. Anything else throws UnimplementedError.
GroupType parseProfileType(const QString& text);
// The profile word of a type, which parseProfileType reads back.
QString profileTypeText(GroupType type);

struct ProxyGroup {
    QString name;
    GroupType type = GroupType::Selector;
    std::optional<QList<QString>> proxies;
    std::optional<QList<QString>> use;
    std::optional<int> interval;
    std::optional<bool> lazy;
    std::optional<QString> url;
    std::optional<int> timeout;
    std::optional<int> maxFailedTimes;
    std::optional<QString> filter;
    std::optional<QString> excludeFilter;
    std::optional<QString> excludeType;
    std::optional<json::value> expectedStatus;
    std::optional<bool> hidden;
    std::optional<QString> icon;

    bool operator==(const ProxyGroup&) const = default;
    static constexpr auto describe() {
        return record<ProxyGroup>(
            "ProxyGroup", field("name", &ProxyGroup::name).required(),
            field("type", &ProxyGroup::type)
                .required()
                .readWith([](const json::value& v) { return parseProfileType(fromJson<QString>(v)); })
                .writeWith([](const GroupType& t) { return toJson(profileTypeText(t)); }),
            field("proxies", &ProxyGroup::proxies), field("use", &ProxyGroup::use),
            field("interval", &ProxyGroup::interval), field("lazy", &ProxyGroup::lazy),
            field("url", &ProxyGroup::url), field("timeout", &ProxyGroup::timeout),
            field("maxFailedTimes", &ProxyGroup::maxFailedTimes).key("max-failed-times"),
            field("filter", &ProxyGroup::filter),
            // Profiles write the exclusion filter under this key; it is kept on writing too.
            field("excludeFilter", &ProxyGroup::excludeFilter).key("expected-filter"),
            field("excludeType", &ProxyGroup::excludeType).key("exclude-type"),
            field("expectedStatus", &ProxyGroup::expectedStatus).key("expected-status"),
            field("hidden", &ProxyGroup::hidden), field("icon", &ProxyGroup::icon));
    }
};

} // namespace nelmo
