#pragma once

// Values of the deployment: public endpoints and patterns that the defaults of the configuration name.
// They are settings, not logic; each is chosen for a user behind a domestic network with a proxy
// subscription for the rest of the world. Tests never contact any of them.

#include <QLatin1String>
#include <array>

namespace nelmo::constants {

// Delay tests measure the round trip of a request that carries no body: this endpoint answers 204 and
// is served from nearby edges almost everywhere, so the delay reflects the proxy, not the site.
inline constexpr QLatin1String defaultTestUrl{"http://www.gstatic.com/generate_204"};

// Large domestic sites that are faster without the system proxy: four domain patterns and one host
// whose speech service breaks behind a proxy.
inline constexpr std::array<QLatin1String, 5> domesticBypassDomains{
    QLatin1String("*baidu.com"), QLatin1String("*qq.com"), QLatin1String("*taobao.com"),
    QLatin1String("*bilibili.com"), QLatin1String("api.xfyun.cn")};

// Plain resolver used to look up the DNS servers themselves (no name resolution needed to reach it).
inline constexpr QLatin1String bootstrapDnsServer{"223.5.5.5"};

// Domestic DNS-over-HTTPS resolvers: answers for domestic names stay close and are not tampered with.
inline constexpr QLatin1String primaryDohServer{"https://doh.pub/dns-query"};
inline constexpr QLatin1String secondaryDohServer{"https://dns.alidns.com/dns-query"};

// Foreign DNS-over-TLS resolvers asked when a domestic answer looks polluted.
inline constexpr QLatin1String primaryDotServer{"tls://8.8.4.4"};
inline constexpr QLatin1String secondaryDotServer{"tls://1.1.1.1"};

// Policy examples that show the three forms a user edits: one host pinned to a plain resolver, an
// internal zone sent to the company resolver, and every domestic name sent to the domestic resolver.
inline constexpr QLatin1String pinnedPolicyHost{"www.baidu.com"};
inline constexpr QLatin1String pinnedPolicyServer{"114.114.114.114"};
inline constexpr QLatin1String internalPolicyDomain{"+.corp.internal"};
inline constexpr QLatin1String internalPolicyServer{"10.0.0.1"};

// A login service that checks the real address of the client and fails with a fake one.
inline constexpr QLatin1String fakeIpExemptHost{"localhost.ptlogin2.qq.com"};

// Names known to be polluted by domestic resolvers: their answers always come from the fallback.
inline constexpr std::array<QLatin1String, 3> fallbackFilterDomains{
    QLatin1String("+.google.com"), QLatin1String("+.facebook.com"), QLatin1String("+.youtube.com")};

// Geo data files: the latest release of a widely used, daily rebuilt rule data set.
inline constexpr QLatin1String geoMmdbUrl{
    "https://github.com/MetaCubeX/meta-rules-dat/releases/download/latest/country.mmdb"};
inline constexpr QLatin1String geoAsnUrl{
    "https://github.com/MetaCubeX/meta-rules-dat/releases/download/latest/GeoLite2-ASN.mmdb"};
inline constexpr QLatin1String geoIpUrl{
    "https://github.com/MetaCubeX/meta-rules-dat/releases/download/latest/geoip.dat"};
inline constexpr QLatin1String geoSiteUrl{
    "https://github.com/MetaCubeX/meta-rules-dat/releases/download/latest/geosite.dat"};

} // namespace nelmo::constants
