#pragma once

// The application controller's access to the state container: what its operations read (and, later,
// watch). The state container implements it; tests give a fake.

#include "models/clash_config.h"
#include "models/core_facing_state.h"
#include "models/network_props.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class StateAccess {
public:
    virtual ~StateAccess() = default;

    virtual ClashConfig patchClashConfig() const = 0;
    virtual NetworkProps networkProps() const = 0;
    virtual bool overrideDns() const = 0;
    // The set-up state of a profile, computed asynchronously by the state container.
    virtual QCoro::Task<SetupState> setupState(std::optional<qint64> profileId) = 0;
};

} // namespace nelmo
