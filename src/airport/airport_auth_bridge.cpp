/*
 * Holds the one bridge, built on the first call to instance().
 */
#include "airport/airport_auth_bridge.h"

namespace nelmo {

AirportAuthBridge& AirportAuthBridge::instance() {
    static AirportAuthBridge bridge;
    return bridge;
}

} // namespace nelmo
