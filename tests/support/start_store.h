#pragma once

// The state container as start-up makes it before anything is read: the first application state and the
// default configuration.

#include "state/store.h"

namespace nelmo::test {

inline Overrides startOverrides() {
    Overrides overrides = buildAppStateOverrides(AppState());
    overrides.append(buildConfigOverrides(Config{}));
    return overrides;
}

} // namespace nelmo::test
