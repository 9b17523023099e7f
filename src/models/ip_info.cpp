/*
 * Turns the answers of several IP-information services into one IpInfo; the public parsers differ
 * only in the two key names they hand to parse().
 */
#include "models/ip_info.h"

#include <stdexcept>

namespace nelmo {

namespace {

IpInfo parse(const json::value& value, std::string_view ipKey, std::string_view countryKey) {
    // A value that is no object leaves both pointers null, so a wrong shape, a missing key and a
    // value that is not text all end in the same throw. An empty text passes.
    const json::object* object = value.if_object();
    const json::value* ip = object ? object->if_contains(ipKey) : nullptr;
    const json::value* country = object ? object->if_contains(countryKey) : nullptr;
    if (!ip || !country || !ip->is_string() || !country->is_string()) {
        throw std::invalid_argument("invalid json");
    }
    return {toQString(ip->get_string()), toQString(country->get_string())};
}

} // namespace

IpInfo IpInfo::fromCountryCodeJson(const json::value& value) {
    return parse(value, "ip", "country_code");
}

IpInfo IpInfo::fromCcJson(const json::value& value) {
    return parse(value, "ip", "cc");
}

IpInfo IpInfo::fromQueryJson(const json::value& value) {
    return parse(value, "query", "countryCode");
}

IpInfo IpInfo::fromCountryJson(const json::value& value) {
    return parse(value, "ip", "country");
}

} // namespace nelmo
