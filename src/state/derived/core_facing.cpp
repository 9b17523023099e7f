/*
 * Copies patch settings into the core's update parameters and classifies a resolved node name; no
 * state is kept between calls.
 */
#include "state/derived/core_facing.h"

namespace nelmo {

UpdateParams updateParamsOf(const ClashConfig& patch, RouteMode routeMode) {
    return {.tun = patch.tun.getRealTun(routeMode),
            .mixedPort = patch.mixedPort,
            .allowLan = patch.allowLan,
            .findProcessMode = patch.findProcessMode,
            .mode = patch.mode,
            .logLevel = patch.logLevel,
            .ipv6 = patch.ipv6,
            .tcpConcurrent = patch.tcpConcurrent,
            .externalController = patch.externalController,
            .unifiedDelay = patch.unifiedDelay};
}

bool isProtectingNode(const QString& proxyName) {
    const QString name = proxyName.trimmed().toUpper();
    if (name.isEmpty()) {
        return false;
    }
    // REJECT is matched as a prefix, so "reject-drop" is caught as well; the other three must
    // match whole, so "DIRECT-1" counts as protecting.
    return name != u"DIRECT" && name != u"PASS" && name != u"COMPATIBLE" && !name.startsWith(u"REJECT");
}

} // namespace nelmo
