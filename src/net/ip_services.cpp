#include "net/ip_services.h"

namespace nelmo {

IpCheckSettings defaultIpCheckSettings() {
    return {.services = {
                {QStringLiteral("https://ipwho.is/"), &IpInfo::fromCountryCodeJson},
                {QStringLiteral("https://api.ip.sb/geoip"), &IpInfo::fromCountryCodeJson},
                {QStringLiteral("https://ipapi.co/json/"), &IpInfo::fromCountryCodeJson},
                {QStringLiteral("https://api.myip.com"), &IpInfo::fromCcJson},
                // The one service reached over plain HTTP (its HTTPS endpoint is not free).
                {QStringLiteral("http://ip-api.com/json"), &IpInfo::fromQueryJson},
                {QStringLiteral("https://ipinfo.io/json"), &IpInfo::fromCountryJson},
                {QStringLiteral("https://api.country.is/"), &IpInfo::fromCountryJson},
            }};
}

} // namespace nelmo
