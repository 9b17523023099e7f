/*
 * Gives each DNS setting a default and maps it to its configuration key. Dns contains
 * FallbackFilter, so reading or comparing the section takes the filter along. Lists and the policy
 * map compare with their order, and safeDnsFromJson falls back to the defaults written here as one
 * unit.
 */
#pragma once

// The DNS section of the Clash configuration and its fallback filter.

#include "common/constants.h"
#include "common/record.h"

namespace nelmo {

// Which answers of the domestic resolvers are distrusted and asked of the fallback resolvers instead.
struct FallbackFilter {
    bool geoip = true;
    QString geoipCode = QStringLiteral("CN");
    QList<QString> geosite{QStringLiteral("gfw")};
    QList<QString> ipcidr{QStringLiteral("240.0.0.0/4")};
    // Built from an iterator pair, so the list can be edited in one value without touching the
    // shared constant.
    QList<QString> domain{constants::fallbackFilterDomains.begin(), constants::fallbackFilterDomains.end()};

    bool operator==(const FallbackFilter&) const = default;
    static constexpr auto describe() {
        return record<FallbackFilter>("FallbackFilter", field("geoip", &FallbackFilter::geoip),
                                      field("geoipCode", &FallbackFilter::geoipCode).key("geoip-code"),
                                      field("geosite", &FallbackFilter::geosite),
                                      field("ipcidr", &FallbackFilter::ipcidr),
                                      field("domain", &FallbackFilter::domain));
    }
};

struct Dns {
    bool enable = true;
    QString listen = QStringLiteral("0.0.0.0:1053");
    bool preferH3 = false;
    bool useHosts = true;
    bool useSystemHosts = true;
    bool respectRules = false;
    bool ipv6 = false;
    // In Clash these servers resolve the host names of the other DNS servers, so they have to be
    // reachable without a lookup.
    QList<QString> defaultNameserver{constants::bootstrapDnsServer};
    // In this mode the core answers with made-up addresses from fakeIpRange, except for names that
    // match fakeIpFilter, so the three members belong together.
    DnsMode enhancedMode = DnsMode::fakeIp;
    QString fakeIpRange = QStringLiteral("198.18.0.1/16");
    QList<QString> fakeIpFilter{QStringLiteral("*.lan"), constants::fakeIpExemptHost};
    // Read top to bottom by the core, so the order of the entries is part of the value.
    OrderSensitiveMap<QString, QString> nameserverPolicy{
        {constants::pinnedPolicyHost, constants::pinnedPolicyServer},
        {constants::internalPolicyDomain, constants::internalPolicyServer},
        {QStringLiteral("geosite:cn"), constants::primaryDohServer}};
    QList<QString> nameserver{constants::primaryDohServer, constants::secondaryDohServer};
    QList<QString> fallback{constants::primaryDotServer, constants::secondaryDotServer};
    // Resolves the host names of the proxy servers themselves, which must work before a proxy
    // connection exists.
    QList<QString> proxyServerNameserver{constants::primaryDohServer};
    FallbackFilter fallbackFilter;

    bool operator==(const Dns&) const = default;
    static constexpr auto describe() {
        return record<Dns>(
            "Dns", field("enable", &Dns::enable), field("listen", &Dns::listen),
            field("preferH3", &Dns::preferH3).key("prefer-h3"),
            field("useHosts", &Dns::useHosts).key("use-hosts"),
            field("useSystemHosts", &Dns::useSystemHosts).key("use-system-hosts"),
            field("respectRules", &Dns::respectRules).key("respect-rules"), field("ipv6", &Dns::ipv6),
            field("defaultNameserver", &Dns::defaultNameserver).key("default-nameserver"),
            field("enhancedMode", &Dns::enhancedMode).key("enhanced-mode"),
            field("fakeIpRange", &Dns::fakeIpRange).key("fake-ip-range"),
            field("fakeIpFilter", &Dns::fakeIpFilter).key("fake-ip-filter"),
            field("nameserverPolicy", &Dns::nameserverPolicy).key("nameserver-policy"),
            field("nameserver", &Dns::nameserver), field("fallback", &Dns::fallback),
            field("proxyServerNameserver", &Dns::proxyServerNameserver).key("proxy-server-nameserver"),
            field("fallbackFilter", &Dns::fallbackFilter).key("fallback-filter"));
    }

    // Anything unreadable inside the section, its fallback filter included, gives the whole default
    // section. No object: the default.
    static Dns safeDnsFromJson(const json::value& value) { return recordFromJsonOr<Dns>(value); }
};

} // namespace nelmo
