#pragma once

// The controller's reads and writes of the settings and of the inputs of a set-up: the patch, the
// network and application settings, what a set-up and a live update hand to the core.

#include "models/app_setting_props.h"
#include "models/clash_config.h"
#include "models/config.h"
#include "models/core/core_params.h"
#include "models/core/update_params.h"
#include "models/core_facing_state.h"
#include "models/network_props.h"

#include <QCoroTask>
#include <optional>

namespace nelmo {

class SettingsAccess {
public:
    virtual ~SettingsAccess() = default;

    virtual ClashConfig patchClashConfig() const = 0;
    virtual void setPatchClashConfig(const ClashConfig& patch) = 0;
    virtual NetworkProps networkProps() const = 0;
    virtual void setNetworkProps(const NetworkProps& props) = 0;
    virtual bool overrideDns() const = 0;
    virtual AppSettingProps appSetting() const = 0;
    virtual void setAppSetting(const AppSettingProps& setting) = 0;
    // The whole configuration, as it is saved.
    virtual Config config() const = 0;
    // The set-up state of a profile, computed asynchronously by the state container.
    virtual QCoro::Task<SetupState> setupState(std::optional<qint64> profileId) = 0;
    // The live settings the running core takes through updateConfig.
    virtual UpdateParams updateParams() const = 0;
    // The selections handed to the core with a set-up (GLOBAL pointed at the main selector in global
    // mode) and the test URL.
    virtual SetupParams setupParams() const = 0;
};

} // namespace nelmo
