// ProxiesControllerExt: the groups from the core, the user's selections per profile, switching a
// group's proxy and the providers.

#include "common/common_print.h"
#include "common/debouncer.h"
#include "common/future_ext.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "l10n/app_localizations.h"

namespace nelmo {

// Fetches the groups and replaces the stored list. A standard exception is logged and leaves an
// empty list instead of reaching the caller, so setupThenRefresh still goes on to the providers.
QCoro::Task<void> AppController::updateGroups() {
    commonPrint().log(QStringLiteral("updateGroups"));
    try {
        // Run anew for each attempt, so a retry uses the profile, test URL, delays and sort type
        // of that moment. Without a current profile the core gets an empty selection map.
        const auto fetch = [this]() -> QCoro::Task<QList<Group>> {
            const auto profile = profilesAccess().currentProfile();
            return m_core.getProxiesGroups(settingsAccess().appSetting().testUrl, groupsAccess().delayMap(),
                                           profile ? profile->selectedMap : OrderedMap<QString, QString>(),
                                           groupsAccess().sortType());
        };
        // An empty list is the condition given to retry, since the core may answer before it has
        // groups.
        auto fetching =
            retry<QList<Group>>(fetch, [](const QList<Group>& groups) { return groups.isEmpty(); });
        const QList<Group> groups = co_await fetching;
        groupsAccess().setGroups(groups);
    } catch (const std::exception& error) {
        commonPrint().log(QStringLiteral("updateGroups error: %1").arg(QString::fromUtf8(error.what())));
        groupsAccess().setGroups({});
    }
    // Each update reads the core's whole report (megabytes with thousands of proxies) and builds the
    // groups anew: what it freed would otherwise stay resident between the scattered blocks still in use.
    releaseHeapOnceQuiet();
}

void AppController::updateGroupsDebounce() {
    debouncer().call(FunctionTag::updateGroups, [this] { updateGroups(); });
}

// The order matters: connections are reset and the IP check is requested only once the core has
// switched. If the switch throws, both are skipped and the caller gets the exception.
QCoro::Task<void> AppController::changeProxy(QString groupName, QString proxyName) {
    const ChangeProxyParams params{std::move(groupName), std::move(proxyName)};
    auto changing = m_core.changeProxy(params);
    co_await changing;
    resetConnectionsAfterRoutingChange();
    addCheckIp();
}

void AppController::changeProxyDebounce(const QString& groupName, const QString& proxyName) {
    // The names are captured by value because the call runs after this method has returned.
    debouncer().call(FunctionTag::changeProxy,
                     [this, groupName, proxyName] { changeProxyThenRefresh(groupName, proxyName); });
}

QCoro::Task<void> AppController::changeProxyThenRefresh(QString groupName, QString proxyName) {
    try {
        auto changing = changeProxy(std::move(groupName), std::move(proxyName));
        co_await changing;
        // Reads the groups back after a successful switch; after a failure the stored groups stay
        // as they are.
        updateGroupsDebounce();
    } catch (const std::exception& error) {
        // Nobody awaits a debounced change: its failure is logged.
        commonPrint().log(QStringLiteral("changeProxy error: %1").arg(QString::fromUtf8(error.what())),
                          LogLevel::warning);
    }
    // The airport's switch is over whatever the outcome.
    groupsAccess().endAirportProxySwitching();
}

// Stores the choice with the profile, schedules the core's switch and opens the dashboard without
// waiting for that switch. Group types that are neither Selector nor computed only get a notice,
// and nothing is changed.
QCoro::Task<void> AppController::selectProxy(QString groupName, GroupType groupType, QString proxyName) {
    if (groupType != GroupType::Selector && !isComputedSelected(groupType)) {
        globalState().showNotifier(AppLocalizations::current().notSelectedTip());
        co_return;
    }
    // In a computed group, picking the stored proxy again releases it. With "Auto" stored as
    // "HK-1", picking "HK-1" clears the name, so an empty name is stored and sent; the next pick
    // of "HK-1" differs from the empty name and fixes it again. A Selector keeps its name on a
    // repeated pick.
    if (isComputedSelected(groupType)) {
        const std::optional<Profile> profile = profilesAccess().currentProfile();
        if (profile && profile->selectedMap.value(groupName) == proxyName) {
            proxyName.clear();
        }
    }
    if (!proxyName.isEmpty()) {
        groupsAccess().beginAirportProxySwitching(groupName, proxyName);
    }
    // Stored before the switch is scheduled, because the refresh that follows the switch hands the
    // profile's selections to the core.
    auto storing = updateCurrentSelectedMap(groupName, proxyName);
    co_await storing;
    changeProxyDebounce(groupName, proxyName);
    toPage(PageLabel::dashboard);
}

QCoro::Task<void> AppController::updateCurrentSelectedMap(QString groupName, QString proxyName) {
    std::optional<Profile> profile = profilesAccess().currentProfile();
    if (!profile) {
        co_return;
    }
    // A missing entry is not the same as an empty one: an empty name is still stored when the
    // group has no entry yet. Only an equal existing entry skips the write.
    if (const QString* selected = profile->selectedMap.find(groupName); selected && *selected == proxyName) {
        co_return;
    }
    profile->selectedMap.insert(groupName, proxyName);
    auto storing = profilesAccess().putProfile(*profile);
    co_await storing;
}

QCoro::Task<void> AppController::updateCurrentGroupName(QString groupName) {
    std::optional<Profile> profile = profilesAccess().currentProfile();
    if (!profile || profile->currentGroupName == groupName) {
        co_return;
    }
    // Changes a local copy; the new name takes effect only through putProfile.
    profile->currentGroupName = groupName;
    auto storing = profilesAccess().putProfile(*profile);
    co_await storing;
}

QCoro::Task<void> AppController::updateCurrentUnfoldSet(OrderedSet<QString> unfoldSet) {
    std::optional<Profile> profile = profilesAccess().currentProfile();
    if (!profile) {
        co_return;
    }
    // There is no comparison with the old set here, so each call with a current profile writes it.
    profile->unfoldSet = std::move(unfoldSet);
    auto storing = profilesAccess().putProfile(*profile);
    co_await storing;
}

// Unlike updateGroups, this lets a failure through to the caller, and the stored providers then
// stay unchanged.
QCoro::Task<void> AppController::updateProviders() {
    auto asking = m_core.getExternalProviders();
    const QList<ExternalProvider> providers = co_await asking;
    groupsAccess().setProviders(providers);
}

// Only returns the measurement; recording it takes a separate call to setDelay.
QCoro::Task<Delay> AppController::getDelay(QString testUrl, QString proxyName) {
    auto asking = m_core.getDelay(testUrl, proxyName);
    co_return co_await asking;
}

void AppController::setDelay(const Delay& delay) {
    groupsAccess().setDelay(delay);
}

int AppController::addSortNum() {
    return groupsAccess().addSortNum();
}

} // namespace nelmo
