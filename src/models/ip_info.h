#pragma once

// The machine's public address and country as a public IP-information service reports them. Each
// service answers with its own keys; one parser per kind of answer.

#include "common/record.h"

namespace nelmo {

struct IpInfo {
    QString ip;
    QString countryCode;

    // Each parser needs both keys with text values and fails with "invalid json" otherwise.
    static IpInfo fromCountryCodeJson(const json::value& value); // "ip", "country_code"
    static IpInfo fromCcJson(const json::value& value);          // "ip", "cc"
    static IpInfo fromQueryJson(const json::value& value);       // "query", "countryCode"
    static IpInfo fromCountryJson(const json::value& value);     // "ip", "country"

    bool operator==(const IpInfo&) const = default;
    static constexpr auto describe() {
        return record<IpInfo>("IpInfo", field("ip", &IpInfo::ip), field("countryCode", &IpInfo::countryCode));
    }
};

} // namespace nelmo
