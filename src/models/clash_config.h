#pragma once

// The part of the core's configuration that the user overrides, in the Clash configuration's own
// vocabulary ("mixed-port", "geox-url"...). It overlays every profile.

#include "common/record.h"
#include "models/dns.h"
#include "models/geox_url.h"
#include "models/proxy_group.h"
#include "models/tun.h"

namespace nelmo {

struct ClashConfig {
    int mixedPort = 7890;
    int socksPort = 0;
    int port = 0;
    int redirPort = 0;
    int tproxyPort = 0;
    Mode mode = Mode::rule;
    bool allowLan = false;
    LogLevel logLevel = LogLevel::error;
    bool ipv6 = false;
    FindProcessMode findProcessMode = FindProcessMode::always;
    int keepAliveInterval = 30;
    bool unifiedDelay = true;
    bool tcpConcurrent = true;
    Tun tun;
    Dns dns;
    GeoXUrl geoXUrl;
    GeodataLoader geodataLoader = GeodataLoader::memconservative;
    // Carried along unchanged: the application never fills these two, and the effective configuration
    // takes neither of them.
    QList<ProxyGroup> proxyGroups;
    QList<QString> rule;
    // Absent: requests carry the application's own User-Agent.
    std::optional<QString> globalUa;
    ExternalControllerStatus externalController = ExternalControllerStatus::close;
    // A domain mapped to one or more addresses separated by commas, blanks or semicolons. The user's
    // order is kept and is part of the value.
    OrderSensitiveMap<QString, QString> hosts;

    bool operator==(const ClashConfig&) const = default;
    static constexpr auto describe() {
        return record<ClashConfig>(
            "ClashConfig", field("mixedPort", &ClashConfig::mixedPort).key("mixed-port"),
            field("socksPort", &ClashConfig::socksPort).key("socks-port"), field("port", &ClashConfig::port),
            field("redirPort", &ClashConfig::redirPort).key("redir-port"),
            field("tproxyPort", &ClashConfig::tproxyPort).key("tproxy-port"),
            field("mode", &ClashConfig::mode), field("allowLan", &ClashConfig::allowLan).key("allow-lan"),
            field("logLevel", &ClashConfig::logLevel).key("log-level"), field("ipv6", &ClashConfig::ipv6),
            field("findProcessMode", &ClashConfig::findProcessMode)
                .key("find-process-mode")
                .readWith(&readFindProcessMode),
            field("keepAliveInterval", &ClashConfig::keepAliveInterval).key("keep-alive-interval"),
            field("unifiedDelay", &ClashConfig::unifiedDelay).key("unified-delay"),
            field("tcpConcurrent", &ClashConfig::tcpConcurrent).key("tcp-concurrent"),
            field("tun", &ClashConfig::tun).readWith(&readObjectSection<Tun, &Tun::safeFormJson>),
            field("dns", &ClashConfig::dns).readWith(&readObjectSection<Dns, &Dns::safeDnsFromJson>),
            field("geoXUrl", &ClashConfig::geoXUrl)
                .key("geox-url")
                .readWith(&readObjectSection<GeoXUrl, &GeoXUrl::safeFormJson>),
            field("geodataLoader", &ClashConfig::geodataLoader).key("geodata-loader"),
            field("proxyGroups", &ClashConfig::proxyGroups).key("proxy-groups"),
            field("rule", &ClashConfig::rule), field("globalUa", &ClashConfig::globalUa).key("global-ua"),
            field("externalController", &ClashConfig::externalController).key("external-controller"),
            field("hosts", &ClashConfig::hosts));
    }

private:
    // "off" turns the lookup off; any other value, even a misspelt one, keeps it on.
    static FindProcessMode readFindProcessMode(const json::value& value);
};

} // namespace nelmo
