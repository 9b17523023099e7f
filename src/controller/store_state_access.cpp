/*
 * Translates the controller's reads and writes into calls on the store's providers. Getters return
 * the value held at the moment of the call, and most setters replace a provider's value as a
 * whole. A caller that wants to change one field therefore reads, edits its copy and writes it
 * back, as `AppController::updateTun` does. Only the set-up state and the scripts are awaited
 * until their data is there.
 */
#include "controller/store_state_access.h"

#include "state/await_data.h"
#include "state/store.h"

namespace nelmo {

// The result is a copy; editing it changes nothing in the store until it is given to
// `setPatchClashConfig`.
ClashConfig StoreStateAccess::patchClashConfig() const {
    return m_store.patchClashConfigProvider.value();
}

NetworkProps StoreStateAccess::networkProps() const {
    return m_store.networkSettingProvider.value();
}

bool StoreStateAccess::overrideDns() const {
    return m_store.overrideDnsProvider.value();
}

// Each profile id has its own provider, and nullopt is passed on as a key like any other. If the
// data cannot be had, the exception reaches the awaiting caller.
QCoro::Task<SetupState> StoreStateAccess::setupState(std::optional<qint64> profileId) {
    auto reading = awaitData(m_store.setupStateProvider(profileId));
    co_return co_await reading;
}

// Replaces the whole patch, so the last writer wins: a caller that keeps an old copy across a
// suspension and then writes it undoes whatever was changed in between. Read just before writing.
void StoreStateAccess::setPatchClashConfig(const ClashConfig& patch) {
    m_store.patchClashConfigProvider.set(patch);
}

AppSettingProps StoreStateAccess::appSetting() const {
    return m_store.appSettingProvider.value();
}

UpdateParams StoreStateAccess::updateParams() const {
    return m_store.updateParamsProvider.value();
}

// Put together from two providers on each call, so it reflects the selection and test URL of that
// moment and does not follow later changes.
SetupParams StoreStateAccess::setupParams() const {
    return SetupParams{m_store.selectedMapProvider.value(), m_store.appSettingProvider.value().testUrl};
}

bool StoreStateAccess::isInit() const {
    return m_store.initProvider.value();
}

// One way: this class offers no call that sets the flag back to false.
void StoreStateAccess::setInit() {
    m_store.initProvider.set(true);
}

// Counts up from the provider's current value, 4 becoming 5 for example, so each call leaves a
// value different from the one before.
void StoreStateAccess::addCheckIp() {
    m_store.checkIpNumProvider.update([](int count) { return std::optional<int>(count + 1); });
}

// Clears the delays and replaces both lists with new, empty ones; what they held is not carried
// over.
void StoreStateAccess::resetRunRecords() {
    m_store.delayDataSourceProvider.set(DelayMap());
    m_store.logsProvider.set(FixedList<Log>(runRecordsAfterSwitch));
    m_store.requestsProvider.set(FixedList<TrackerInfo>(runRecordsAfterSwitch));
}

std::optional<Profile> StoreStateAccess::currentProfile() const {
    return m_store.currentProfileProvider.value();
}

QCoro::Task<void> StoreStateAccess::putProfile(Profile profile) {
    // The list shows the profile at once; its row is written behind it.
    m_store.profilesProvider.put(profile);
    // Nothing is awaited, so the task is finished when the call returns. Its completion says that
    // the list was updated, not that the row has been written.
    co_return;
}

QList<Group> StoreStateAccess::groups() const {
    return m_store.groupsProvider.value();
}

void StoreStateAccess::setGroups(const QList<Group>& groups) {
    m_store.groupsProvider.set(groups);
}

ProxiesSortType StoreStateAccess::sortType() const {
    return m_store.proxiesStyleSettingProvider.value().sortType;
}

DelayMap StoreStateAccess::delayMap() const {
    return m_store.delayDataSourceProvider.value();
}

void StoreStateAccess::setProviders(const QList<ExternalProvider>& providers) {
    m_store.providersProvider.set(providers);
}

// nullopt means that the provider has no proxy name for this group.
std::optional<QString> StoreStateAccess::selectedProxyName(const QString& groupName) const {
    return m_store.getSelectedProxyNameProvider(groupName).value();
}

void StoreStateAccess::setDelay(const Delay& delay) {
    m_store.delayDataSourceProvider.setDelay(delay);
}

int StoreStateAccess::addSortNum() {
    return m_store.sortNumProvider.add();
}

// To be paired with `endAirportProxySwitching`. The end takes no names, so it cannot say which of
// two overlapping switches it closes.
void StoreStateAccess::beginAirportProxySwitching(const QString& groupName, const QString& proxyName) {
    m_store.airportProxySwitchingProvider.begin(groupName, proxyName);
}

void StoreStateAccess::endAirportProxySwitching() {
    m_store.airportProxySwitchingProvider.end();
}

Config StoreStateAccess::config() const {
    return m_store.configProvider.value();
}

NetworkDetectionState StoreStateAccess::networkDetection() const {
    return m_store.networkDetectionProvider.value();
}

void StoreStateAccess::setCoreStatus(CoreStatus status) {
    m_store.coreStatusProvider.set(status);
}

bool StoreStateAccess::realTunEnable() const {
    return m_store.realTunEnableProvider.value();
}

void StoreStateAccess::setRealTunEnable(bool enable) {
    m_store.realTunEnableProvider.set(enable);
}

bool StoreStateAccess::isStart() const {
    return m_store.isStartProvider.value();
}

int StoreStateAccess::version() const {
    return m_store.versionProvider.value();
}

// nullopt stands for having no run time, as distinct from a run time of 0 milliseconds.
void StoreStateAccess::setRunTime(std::optional<qint64> milliseconds) {
    m_store.runTimeProvider.set(milliseconds);
}

void StoreStateAccess::addTraffic(const Traffic& traffic) {
    m_store.trafficsProvider.addTraffic(traffic);
}

// Leaves the total alone, which has a provider of its own; resetting both takes a call to
// `setTotalTraffic` as well.
void StoreStateAccess::clearTraffics() {
    m_store.trafficsProvider.clear();
}

void StoreStateAccess::setTotalTraffic(const Traffic& traffic) {
    m_store.totalTrafficProvider.set(traffic);
}

void StoreStateAccess::setCurrentPageLabel(PageLabel label) {
    m_store.currentPageLabelProvider.set(label);
}

// Each tag has its own provider, so loading under one tag has to be stopped under the same tag.
void StoreStateAccess::startLoading(LoadingTag tag) {
    m_store.loadingProvider(tag).start();
}

void StoreStateAccess::stopLoading(LoadingTag tag) {
    m_store.loadingProvider(tag).stop();
}

QList<Profile> StoreStateAccess::profiles() const {
    return m_store.profilesProvider.value();
}

// Unlike `profiles`, which returns at once, this waits until the scripts' data is available.
QCoro::Task<QList<Script>> StoreStateAccess::scripts() {
    auto reading = awaitData(m_store.scriptsProvider);
    co_return co_await reading;
}

QList<Log> StoreStateAccess::logs() const {
    return m_store.logsProvider.value().list();
}

void StoreStateAccess::addLogInPlace(const Log& log) {
    m_store.logsProvider.addLogInPlace(log);
}

void StoreStateAccess::setAppSetting(const AppSettingProps& setting) {
    m_store.appSettingProvider.set(setting);
}

void StoreStateAccess::setNetworkProps(const NetworkProps& props) {
    m_store.networkSettingProvider.set(props);
}

bool StoreStateAccess::backBlock() const {
    return m_store.backBlockProvider.value();
}

// A plain flag, not a count: after two calls with true, a single call with false lifts the block.
void StoreStateAccess::setBackBlock(bool block) {
    m_store.backBlockProvider.set(block);
}

void StoreStateAccess::setViewSize(const Size& size) {
    m_store.viewSizeProvider.set(size);
}

void StoreStateAccess::setBrightness(Brightness brightness) {
    m_store.systemBrightnessProvider.set(brightness);
}

// nullopt clears the address. `AppController::updateLocalIp` does this first, waits 300 ms and
// then stores the newly read one, so the old address is not shown meanwhile.
void StoreStateAccess::setLocalIp(const std::optional<QString>& address) {
    m_store.localIpProvider.set(address);
}

} // namespace nelmo
