/*
 * Maps proxy state to the home view's figures without keeping any state; a started proxy never
 * counts as connecting here.
 */
#include "ui/airport/home/home_figures.h"

namespace nelmo {

HomeStatus homeStatusOf(bool started, CoreStatus coreStatus, bool protecting) {
    if (!started && coreStatus == CoreStatus::connecting) {
        return HomeStatus::connecting;
    }
    return protecting ? HomeStatus::protected_ : HomeStatus::unprotected;
}

int routingIndexOf(Mode mode) {
    return mode == Mode::global ? 1 : 0;
}

} // namespace nelmo
