#pragma once

// Saves the configuration after it changed: every new Config (one that differs from the previous
// one) asks for the debounced save under `savePreferences`, so a burst of changes writes once, 600 ms
// after the last.

#include "models/config.h"
#include "state/provider.h"

#include <functional>

namespace nelmo {

class ConfigAutosave {
public:
    using Save = std::function<void(const Config& config)>;

    // A save still pending when this goes runs all the same: it holds its own copy of everything.
    ConfigAutosave(Provider<Config>& config, Save save);

private:
    Subscription m_subscription;
};

} // namespace nelmo
