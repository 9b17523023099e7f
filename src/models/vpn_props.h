/*
 * Groups the service options with a nested access control record, so that both are compared and
 * described as one value.
 */
#pragma once

// Options of a VPN service mode and its per-application access control. They are kept and edited but
// drive nothing on the desktop.

#include "common/record.h"

namespace nelmo {

struct AccessControlProps {
    bool enable = false;
    AccessControlMode mode = AccessControlMode::rejectSelected;
    // The two lists are kept side by side, independent of mode, so changing the mode alone leaves
    // the entries of both in place.
    QList<QString> acceptList;
    QList<QString> rejectList;
    AccessSortType sort = AccessSortType::none;
    bool isFilterSystemApp = true;
    bool isFilterNonInternetApp = true;

    bool operator==(const AccessControlProps&) const = default;
    static constexpr auto describe() {
        using A = AccessControlProps;
        return record<A>("AccessControlProps", field("enable", &A::enable), field("mode", &A::mode),
                         field("acceptList", &A::acceptList), field("rejectList", &A::rejectList),
                         field("sort", &A::sort), field("isFilterSystemApp", &A::isFilterSystemApp),
                         field("isFilterNonInternetApp", &A::isFilterNonInternetApp));
    }
};

struct VpnProps {
    bool enable = true;
    bool systemProxy = true;
    bool ipv6 = false;
    bool allowBypass = true;
    bool dnsHijacking = false;
    // Carries its own enable switch, which starts off while the one of the service above starts
    // on.
    AccessControlProps accessControlProps;

    // Comparison descends into the access control lists, so a single changed entry, or the same
    // entries in another order, makes two values unequal.
    bool operator==(const VpnProps&) const = default;
    static constexpr auto describe() {
        using V = VpnProps;
        return record<V>("VpnProps", field("enable", &V::enable), field("systemProxy", &V::systemProxy),
                         field("ipv6", &V::ipv6), field("allowBypass", &V::allowBypass),
                         field("dnsHijacking", &V::dnsHijacking),
                         field("accessControlProps", &V::accessControlProps));
    }
};

} // namespace nelmo
