#pragma once

// What the airport's home view shows, derived from the state: whether the user is protected, the node
// in use, the routing and takeover choices, and the view's size class.

#include "enum/enums.h"
#include "ui/airport/home/node_label.h"

namespace nelmo {

enum class HomeStatus { unprotected, connecting, protected_ };

// Connecting while the proxy is not started and the core is connecting; protected while the proxy
// protects the traffic; unprotected otherwise.
HomeStatus homeStatusOf(bool started, CoreStatus coreStatus, bool protecting);

struct HomeFigures {
    HomeStatus status = HomeStatus::unprotected;
    bool started = false;
    NodeLabel node;
    // 0: rule (also for direct), 1: global.
    int routingIndex = 0;
    // 0: system proxy, 1: TUN.
    int takeoverIndex = 0;
    bool mobile = false;
    bool cjk = false;

    bool operator==(const HomeFigures&) const = default;
};

int routingIndexOf(Mode mode);

} // namespace nelmo
