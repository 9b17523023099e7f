#pragma once

// The TUN section of the Clash configuration: the virtual network device that can carry all traffic.

#include "common/record.h"

namespace nelmo {

struct Tun {
    bool enable = false;
    QString device = QStringLiteral("NELMO");
    bool autoRoute = false;
    TunStack stack = TunStack::mixed;
    QList<QString> dnsHijack{QStringLiteral("any:53")};
    QList<QString> routeAddress;

    bool operator==(const Tun&) const = default;
    static constexpr auto describe() {
        return record<Tun>("Tun", field("enable", &Tun::enable), field("device", &Tun::device),
                           field("autoRoute", &Tun::autoRoute).key("auto-route"), field("stack", &Tun::stack),
                           field("dnsHijack", &Tun::dnsHijack).key("dns-hijack"),
                           field("routeAddress", &Tun::routeAddress).key("route-address"));
    }

    // The section as stored by the user; anything unreadable inside it (a wrong type, an unknown
    // stack) gives the whole default section, never a partly defaulted one. No object: the default.
    static Tun safeFormJson(const json::value& value) { return recordFromJsonOr<Tun>(value); }

    // The section actually given to the core on the desktop: the device always installs its routes and
    // takes every address, whatever route mode and addresses are stored.
    Tun getRealTun(RouteMode routeMode) const;
};

} // namespace nelmo
