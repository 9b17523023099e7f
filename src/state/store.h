#pragma once

// The state container: every provider of the application as a named member (runtime state, the
// configuration sections, ...), created once at start with the overrides that seed it.

#include "state/config_state.h"
#include "state/derived_state.h"
#include "state/override.h"
#include "state/runtime_state.h"
#include "state/setup_state_providers.h"
#include "state/stored_data.h"

namespace nelmo {

// What the store's notifiers call outside the container.
struct StoreServices {
    CheckIp checkIp;
    // The database of the stored-data notifiers (Database::instance() when empty), looked up at first use.
    std::function<Database&()> database;
    // Shows a status message to the user (a failed write); none: the log line only.
    ShowMessage showMessage;
};

// The derived values come after the notifiers they read.
class Store : public RuntimeState,
              public ConfigState,
              public StoredData,
              public ProxiesViewState,
              public NavigationLayoutState,
              public CoreFacingProviders,
              public SetupStateProviders {
public:
    // Applies the overrides in order, before anything reads a value.
    explicit Store(StoreServices services, const Overrides& overrides = {});
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
};

} // namespace nelmo
