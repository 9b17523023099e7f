/*
 * Derives the core's section from a copy, leaving the stored one untouched.
 */
#include "models/tun.h"

namespace nelmo {

Tun Tun::getRealTun(RouteMode /*routeMode*/) const {
    Tun real = *this;
    real.autoRoute = true;
    real.routeAddress.clear();
    return real;
}

} // namespace nelmo
