#pragma once

// Every derived value of the container, over the runtime state, the configuration sections and the
// stored profiles. The groups are built before the navigation, and both before the core-facing
// values, which read them.

#include "state/core_facing_providers.h"

namespace nelmo {

struct DerivedState {
    DerivedState(RuntimeState& runtime, ConfigState& config, Provider<QList<Profile>>& profiles)
        : proxies(runtime, config, profiles)
        , navigation(runtime, config, profiles, proxies)
        , core(runtime, config, proxies, navigation) {}
    DerivedState(const DerivedState&) = delete;
    DerivedState& operator=(const DerivedState&) = delete;

    ProxiesViewState proxies;
    NavigationLayoutState navigation;
    CoreFacingProviders core;
};

} // namespace nelmo
