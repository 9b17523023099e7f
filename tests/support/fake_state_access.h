/*
 * Stands in for the whole StateAccess interface, so one object can back the code under test. A
 * test fills the fields, runs that code, then reads the same fields to see what was written. Some
 * setters replace a value that a getter then returns; others append to a list or raise a counter,
 * so repeated calls stay visible. Nothing is derived between fields: storing a profile leaves
 * profileList as it was, and a new delay does not enter delays.
 */
#pragma once

// The state container as the controller sees it, held in plain fields a test sets and reads.

#include "controller/state_access.h"

#include <QHash>
#include <QList>
#include <stdexcept>

namespace nelmo::test {

class FakeStateAccess : public StateAccess {
public:
    ClashConfig patch;
    NetworkProps network;
    bool dnsOverride = false;
    // The set-up state given for any profile id; none fails the read.
    std::optional<SetupState> setup;
    AppSettingProps setting;
    UpdateParams update;
    SetupParams params;
    // Starts as true, so a test of the time before initialisation must set it to false; setInit()
    // then turns it back.
    bool init = true;
    int checkIpNum = 0;
    int runRecordResets = 0;
    std::optional<Profile> profile;
    QList<Profile> putProfiles;
    QList<Group> groupList;
    // Counts calls of setGroups(), including those that pass an unchanged list; a test that
    // assigns groupList directly does not raise it.
    int groupWrites = 0;
    ProxiesSortType sort = ProxiesSortType::none;
    DelayMap delays;
    QList<ExternalProvider> providers;
    // Group name -> the member shown as selected.
    QHash<QString, QString> shownSelections;
    QList<Delay> delayResults;
    int sortNum = 0;
    QList<std::pair<QString, QString>> airportSwitchBegins;
    int airportSwitchEnds = 0;
    Config wholeConfig;
    NetworkDetectionState detection;
    QList<CoreStatus> statuses;
    bool realTun = false;
    bool start = false;
    std::optional<qint64> runTime;
    QList<Traffic> traffics;
    Traffic totalTraffic;
    // Empty until the setter runs, which lets a test tell no call from a call with any particular
    // label.
    std::optional<PageLabel> pageLabel;
    // Every start and stop of a busy indicator, in order: true for a start.
    QList<std::pair<LoadingTag, bool>> loadings;
    QList<Profile> profileList;
    QList<Script> scriptList;
    QList<Log> logList;
    bool blocked = false;
    std::optional<Size> viewSize;
    std::optional<Brightness> brightness;
    // Every value the local address was set to, in order.
    QList<std::optional<QString>> localIps;

    ClashConfig patchClashConfig() const override { return patch; }
    NetworkProps networkProps() const override { return network; }
    bool overrideDns() const override { return dnsOverride; }
    QCoro::Task<SetupState> setupState(std::optional<qint64>) override {
        if (!setup) {
            // Thrown inside a coroutine, so the error is kept in the returned task and surfaces
            // where the caller awaits it, not at the call itself.
            throw std::runtime_error("no set-up state");
        }
        // Returns a copy, so setup stays filled and later calls get the same state.
        co_return SetupState(*setup);
    }
    void setPatchClashConfig(const ClashConfig& value) override { patch = value; }
    AppSettingProps appSetting() const override { return setting; }
    UpdateParams updateParams() const override { return update; }
    SetupParams setupParams() const override { return params; }
    bool isInit() const override { return init; }
    void setInit() override { init = true; }
    void addCheckIp() override { ++checkIpNum; }
    void resetRunRecords() override { ++runRecordResets; }
    std::optional<Profile> currentProfile() const override { return profile; }
    QCoro::Task<void> putProfile(Profile value) override {
        // The value goes both into the history and into the current profile, so it is copied
        // rather than moved; putProfiles keeps earlier writes that profile has lost.
        putProfiles.append(value);
        profile = value;
        co_return;
    }
    QList<Group> groups() const override { return groupList; }
    void setGroups(const QList<Group>& value) override {
        groupList = value;
        ++groupWrites;
    }
    ProxiesSortType sortType() const override { return sort; }
    DelayMap delayMap() const override { return delays; }
    void setProviders(const QList<ExternalProvider>& value) override { providers = value; }
    std::optional<QString> selectedProxyName(const QString& groupName) const override {
        const auto found = shownSelections.constFind(groupName);
        // Only a missing group gives none. A group stored with an empty name gives an optional
        // that holds an empty string, so the two cases stay distinct.
        return found == shownSelections.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    void setDelay(const Delay& delay) override { delayResults.append(delay); }
    int addSortNum() override { return sortNum++; }
    void beginAirportProxySwitching(const QString& groupName, const QString& proxyName) override {
        airportSwitchBegins.append({groupName, proxyName});
    }
    void endAirportProxySwitching() override { ++airportSwitchEnds; }
    Config config() const override { return wholeConfig; }
    NetworkDetectionState networkDetection() const override { return detection; }
    void setCoreStatus(CoreStatus status) override { statuses.append(status); }
    bool realTunEnable() const override { return realTun; }
    void setRealTunEnable(bool enable) override { realTun = enable; }
    bool isStart() const override { return start; }
    int version() const override { return 0; }
    void setRunTime(std::optional<qint64> value) override { runTime = value; }
    void addTraffic(const Traffic& value) override { traffics.append(value); }
    // Drops the recorded samples, so traffics holds those added since the last clear; totalTraffic
    // is left alone.
    void clearTraffics() override { traffics.clear(); }
    void setTotalTraffic(const Traffic& value) override { totalTraffic = value; }
    void setCurrentPageLabel(PageLabel label) override { pageLabel = label; }
    void startLoading(LoadingTag tag) override { loadings.append({tag, true}); }
    void stopLoading(LoadingTag tag) override { loadings.append({tag, false}); }
    QList<Profile> profiles() const override { return profileList; }
    QCoro::Task<QList<Script>> scripts() override { co_return QList<Script>(scriptList); }
    void setAppSetting(const AppSettingProps& value) override { setting = value; }
    void setNetworkProps(const NetworkProps& value) override { network = value; }
    bool backBlock() const override { return blocked; }
    void setBackBlock(bool block) override { blocked = block; }
    void setViewSize(const Size& size) override { viewSize = size; }
    void setBrightness(Brightness value) override { brightness = value; }
    // A cleared address is recorded too, as an empty optional, so the list's size equals the
    // number of calls.
    void setLocalIp(const std::optional<QString>& address) override { localIps.append(address); }
    QList<Log> logs() const override { return logList; }
    void addLogInPlace(const Log& log) override { logList.append(log); }
};

} // namespace nelmo::test
