#pragma once

// The settings the running core takes and the home screen's protection status, computed from the
// patch configuration and the resolved main selection.

#include "models/clash_config.h"
#include "models/core/update_params.h"
#include "models/proxies_state.h"

namespace nelmo {

// The ten fields of the patch that the core takes without a new set-up; TUN as the route mode makes it.
UpdateParams updateParamsOf(const ClashConfig& patch, RouteMode routeMode);

// Whether the node that the main selector resolves to carries traffic through a proxy: not empty and
// none of DIRECT, PASS, COMPATIBLE or REJECT... (case and surrounding blanks ignored).
bool isProtectingNode(const QString& proxyName);

} // namespace nelmo
