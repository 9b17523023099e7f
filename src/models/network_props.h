#pragma once

// Settings of the system proxy and of the TUN device's routes.

#include "common/record.h"

namespace nelmo {

// Hosts that the system proxy leaves alone: a few large domestic sites, then local and private
// addresses.
QList<QString> defaultBypassDomain();

struct NetworkProps {
    bool systemProxy = true;
    QList<QString> bypassDomain = defaultBypassDomain();
    RouteMode routeMode = RouteMode::config;
    bool autoSetSystemDns = true;
    bool appendSystemDns = false;

    bool operator==(const NetworkProps&) const = default;
    static constexpr auto describe() {
        using N = NetworkProps;
        return record<N>("NetworkProps", field("systemProxy", &N::systemProxy),
                         field("bypassDomain", &N::bypassDomain), field("routeMode", &N::routeMode),
                         field("autoSetSystemDns", &N::autoSetSystemDns),
                         field("appendSystemDns", &N::appendSystemDns));
    }
};

} // namespace nelmo
