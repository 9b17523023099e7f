#pragma once

// The settings and set-up inputs as the controller sees them, held in plain fields a test sets and
// reads.

#include "controller/settings_access.h"

#include <stdexcept>

namespace nelmo::test {

class FakeSettingsAccess : public SettingsAccess {
public:
    ClashConfig patch;
    NetworkProps network;
    bool dnsOverride = false;
    AppSettingProps setting;
    Config wholeConfig;
    // The set-up state given for any profile id; none fails the read.
    std::optional<SetupState> setup;
    UpdateParams update;
    SetupParams params;

    ClashConfig patchClashConfig() const override { return patch; }
    void setPatchClashConfig(const ClashConfig& value) override { patch = value; }
    NetworkProps networkProps() const override { return network; }
    void setNetworkProps(const NetworkProps& value) override { network = value; }
    bool overrideDns() const override { return dnsOverride; }
    AppSettingProps appSetting() const override { return setting; }
    void setAppSetting(const AppSettingProps& value) override { setting = value; }
    Config config() const override { return wholeConfig; }
    QCoro::Task<SetupState> setupState(std::optional<qint64>) override {
        if (!setup) {
            throw std::runtime_error("no set-up state");
        }
        co_return SetupState(*setup);
    }
    UpdateParams updateParams() const override { return update; }
    SetupParams setupParams() const override { return params; }
};

} // namespace nelmo::test
