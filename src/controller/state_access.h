#pragma once

// The application controller's access to the state container: what its operations read (and, later,
// watch). The state container implements it; tests give a fake.

#include "enum/enums.h"
#include "models/app_setting_props.h"
#include "models/app_state.h"
#include "models/clash_config.h"
#include "models/config.h"
#include "models/core/core_params.h"
#include "models/core/delay.h"
#include "models/core/external_provider.h"
#include "models/core/update_params.h"
#include "models/core_facing_state.h"
#include "models/group.h"
#include "models/log.h"
#include "models/network_props.h"
#include "models/profile.h"
#include "models/script.h"
#include "models/traffic.h"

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

    // Set-up and apply.
    virtual void setPatchClashConfig(const ClashConfig& patch) = 0;
    virtual AppSettingProps appSetting() const = 0;
    // The live settings the running core takes through updateConfig.
    virtual UpdateParams updateParams() const = 0;
    // The selections handed to the core with a set-up (GLOBAL pointed at the main selector in global
    // mode) and the test URL.
    virtual SetupParams setupParams() const = 0;
    // Whether the start sequence has finished.
    virtual bool isInit() const = 0;
    // Marks the end of the start sequence.
    virtual void setInit() = 0;
    // Asks for a new public-IP check.
    virtual void addCheckIp() = 0;
    // A profile switch: no delay results, and logs and requests start again, keeping at most 500.
    virtual void resetRunRecords() = 0;

    // Groups and proxy selection.
    virtual std::optional<Profile> currentProfile() const = 0;
    // Stores the profile (and its database row).
    virtual QCoro::Task<void> putProfile(Profile profile) = 0;
    virtual QList<Group> groups() const = 0;
    virtual void setGroups(const QList<Group>& groups) = 0;
    virtual ProxiesSortType sortType() const = 0;
    virtual DelayMap delayMap() const = 0;
    virtual void setProviders(const QList<ExternalProvider>& providers) = 0;
    // The member shown as selected in the group; none when there is no such group.
    virtual std::optional<QString> selectedProxyName(const QString& groupName) const = 0;
    // Records one delay result.
    virtual void setDelay(const Delay& delay) = 0;
    // Bumps the sort counter, which sorts the groups again; gives the value before the bump.
    virtual int addSortNum() = 0;
    // A proxy switch is in progress (the rows of that group and proxy show it).
    virtual void beginAirportProxySwitching(const QString& groupName, const QString& proxyName) = 0;
    // The airport's proxy switch in progress is over (its marker cleared).
    virtual void endAirportProxySwitching() = 0;

    // Reads for the rest of the application.
    virtual Config config() const = 0;
    // The public-IP check: the known address and whether a check is running.
    virtual NetworkDetectionState networkDetection() const = 0;

    // The core's life.
    virtual void setCoreStatus(CoreStatus status) = 0;
    virtual bool realTunEnable() const = 0;
    virtual void setRealTunEnable(bool enable) = 0;
    virtual bool isStart() const = 0;
    virtual int version() const = 0;

    // The update loop and the operations of tray, hotkeys and screens.
    virtual void setRunTime(std::optional<qint64> milliseconds) = 0;
    virtual void addTraffic(const Traffic& traffic) = 0;
    // Drops the traffic samples of the last run.
    virtual void clearTraffics() = 0;
    virtual void setTotalTraffic(const Traffic& traffic) = 0;
    virtual void setCurrentPageLabel(PageLabel label) = 0;
    // The busy indicator of an area (shown for at least a second once started).
    virtual void startLoading(LoadingTag tag) = 0;
    virtual void stopLoading(LoadingTag tag) = 0;

    // Store pruning: who owns files under the home folder.
    virtual QList<Profile> profiles() const = 0;
    // The stored scripts, once their list has been read.
    virtual QCoro::Task<QList<Script>> scripts() = 0;

    // The system operations: settings toggled from the tray, hotkeys and window, and what the platform
    // reports.
    virtual void setAppSetting(const AppSettingProps& setting) = 0;
    virtual void setNetworkProps(const NetworkProps& props) = 0;
    // While set, a back or close request does nothing.
    virtual bool backBlock() const = 0;
    virtual void setBackBlock(bool block) = 0;
    virtual void setViewSize(const Size& size) = 0;
    virtual void setBrightness(Brightness brightness) = 0;
    // The machine's own address; none while it is being looked up.
    virtual void setLocalIp(const std::optional<QString>& address) = 0;

    // The in-app log list, oldest first.
    virtual QList<Log> logs() const = 0;
    // Appends to the current list without a change of the state (the oldest entry goes when it is
    // full): screens pick the line up with the list's next change.
    virtual void addLogInPlace(const Log& log) = 0;
};

} // namespace nelmo
