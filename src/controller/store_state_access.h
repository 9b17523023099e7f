/*
 * Implements the whole of StateAccess over a single store, so one object can be handed out as any
 * of the narrow interfaces. It keeps no values of its own: two instances over the same store see
 * the same state, and a write through one is visible to the next read through the other. Reads
 * return copies, which makes them snapshots rather than live views.
 */
#pragma once

// The controller's access to the application's state container: every read and write of StateAccess
// goes to the store's provider of that name.

#include "controller/state_access.h"

namespace nelmo {

// A forward declaration is enough for the reference member; the providers are needed only where
// the methods are defined.
class Store;

class StoreStateAccess : public StateAccess {
public:
    // Capacity of the log and request lists that a profile switch starts afresh.
    static constexpr qsizetype runRecordsAfterSwitch = 500;

    // `store` must outlive the access.
    explicit StoreStateAccess(Store& store)
        : m_store(store) {}

    ClashConfig patchClashConfig() const override;
    NetworkProps networkProps() const override;
    bool overrideDns() const override;
    // Takes the id explicitly, so the state of a profile other than the current one can be read
    // too, as `AppController::getProfileWithId` does.
    QCoro::Task<SetupState> setupState(std::optional<qint64> profileId) override;

    void setPatchClashConfig(const ClashConfig& patch) override;
    AppSettingProps appSetting() const override;
    UpdateParams updateParams() const override;
    SetupParams setupParams() const override;
    bool isInit() const override;
    void setInit() override;
    void addCheckIp() override;
    // Drops delays, logs and requests together, so that records from before a switch do not mix
    // with later ones.
    void resetRunRecords() override;

    std::optional<Profile> currentProfile() const override;
    QCoro::Task<void> putProfile(Profile profile) override;
    QList<Group> groups() const override;
    void setGroups(const QList<Group>& groups) override;
    ProxiesSortType sortType() const override;
    DelayMap delayMap() const override;
    void setProviders(const QList<ExternalProvider>& providers) override;
    std::optional<QString> selectedProxyName(const QString& groupName) const override;
    void setDelay(const Delay& delay) override;
    // Returns the number that the provider gives back from its own add.
    int addSortNum() override;
    void beginAirportProxySwitching(const QString& groupName, const QString& proxyName) override;
    void endAirportProxySwitching() override;

    Config config() const override;
    NetworkDetectionState networkDetection() const override;

    void setCoreStatus(CoreStatus status) override;
    bool realTunEnable() const override;
    void setRealTunEnable(bool enable) override;
    bool isStart() const override;
    int version() const override;

    void setRunTime(std::optional<qint64> milliseconds) override;
    void addTraffic(const Traffic& traffic) override;
    void clearTraffics() override;
    void setTotalTraffic(const Traffic& traffic) override;
    void setCurrentPageLabel(PageLabel label) override;
    void startLoading(LoadingTag tag) override;
    void stopLoading(LoadingTag tag) override;

    QList<Profile> profiles() const override;
    QCoro::Task<QList<Script>> scripts() override;

    void setAppSetting(const AppSettingProps& setting) override;
    void setNetworkProps(const NetworkProps& props) override;
    bool backBlock() const override;
    void setBackBlock(bool block) override;
    void setViewSize(const Size& size) override;
    void setBrightness(Brightness brightness) override;
    void setLocalIp(const std::optional<QString>& address) override;
    QList<Log> logs() const override;
    // Adds a single entry; `logs` returns the list as a copy, so appending to that result would
    // not reach the store.
    void addLogInPlace(const Log& log) override;

private:
    // Not owned. Being a reference, it cannot be pointed at another store later.
    Store& m_store;
};

} // namespace nelmo
