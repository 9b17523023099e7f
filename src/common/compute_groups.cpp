/*
 * Builds groups from raw JSON proxy entries and orders the members of each by name, by delay or
 * not at all. toGroups parses the entries and passes them to computeSort, which sorts a copy while
 * it resolves selections against the unsorted input; toGroupsTask takes the same path in the
 * background. Sorting and computeProxyDelayState both look delays up through delayStateOf, so a
 * group used as a member counts with the delay of the node its selection leads to.
 */
#include "common/compute_groups.h"

#include "common/background_task.h"
#include "common/string_ext.h"
#include "models/proxies_state.h"

#include <QHash>
#include <algorithm>

namespace nelmo {

namespace {

bool isGroupEntry(const json::object& entry, const QList<QString>& groupTypes) {
    const json::value* type = entry.if_contains("type");
    return type && type->is_string() &&
           groupTypes.contains(QString::fromStdString(std::string(type->as_string())));
}

int delayOf(const DelayMap& delayMap, const QString& url, const QString& proxyName) {
    const auto* byName = delayMap.find(url);
    if (!byName) {
        return 0;
    }
    const auto* delay = byName->find(proxyName);
    // An entry may exist without holding a delay; that, an unknown URL and an unknown name all
    // give 0.
    return delay && *delay ? **delay : 0;
}

// The delay of the node a selection leads to, under the innermost group's test URL, else `testUrl`.
DelayState delayStateOf(const DelayMap& delayMap, const SelectedProxyState& real, const QString& testUrl) {
    const QString url = takeFirstValid(real.testUrl, {testUrl});
    return DelayState{delayOf(delayMap, url, real.proxyName), real.group};
}

// Orders by delay with one key per member: the resolution of a member's selection depends on its name
// only, so it is made once per name for the whole sort rather than at every comparison.
void sortByDelay(Group& group, const QString& defaultTestUrl, const DelayMap& delayMap,
                 const QList<Group>& groups, const OrderedMap<QString, QString>& selectedMap,
                 QHash<QString, SelectedProxyState>& resolved) {
    // The group's own URL goes before the default, and both stand behind a URL that comes with the
    // resolved selection.
    const QString testUrl = takeFirstValid(group.testUrl, {defaultTestUrl});
    QList<std::pair<DelayState, Proxy>> keyed;
    keyed.reserve(group.all.size());
    for (const Proxy& proxy : group.all) {
        auto found = resolved.constFind(proxy.name);
        if (found == resolved.cend()) {
            found =
                resolved.insert(proxy.name, computeRealSelectedProxyState(proxy.name, groups, selectedMap));
        }
        keyed.append({delayStateOf(delayMap, *found, testUrl), proxy});
    }
    // Stable, so members with equal keys keep the order they had in the group. The keys travel
    // with their proxies and are not looked up again while sorting.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return compareTo(a.first, b.first) < 0; });
    group.all.clear();
    for (const auto& entry : keyed) {
        group.all.append(entry.second);
    }
}

} // namespace

QList<Group> toGroups(const ComputeGroupsState& state) {
    const auto& proxies = state.proxiesData.proxies;
    if (proxies.isEmpty()) {
        return {};
    }
    const QList<QString> groupTypes = groupTypeValueList();
    // A proxy is usually a member of several groups (its own and GLOBAL): each is read once.
    QHash<QString, Proxy> members;
    QList<Group> groups;
    // The name list sets the order of the groups; names without an entry or with a type that is no
    // group type are passed over.
    for (const QString& name : state.proxiesData.all) {
        const json::object* entry = proxies.find(name);
        if (!entry || !isGroupEntry(*entry, groupTypes)) {
            continue;
        }
        json::object fields = *entry;
        // In the raw entry "all" lists names, while Group holds whole Proxy records there. It is
        // emptied before parsing and filled from the untouched entry below.
        fields["all"] = json::array();
        Group group = fromJson<Group>(fields);
        if (const json::value* all = entry->if_contains("all"); all && all->is_array()) {
            for (const json::value& member : all->get_array()) {
                if (!member.is_string()) {
                    continue;
                }
                const QString memberName = QString::fromStdString(std::string(member.get_string()));
                auto found = members.constFind(memberName);
                if (found == members.cend()) {
                    const json::object* memberEntry = proxies.find(memberName);
                    // A member name without an entry is left out of the group; the rest of the
                    // group still loads.
                    if (!memberEntry) {
                        continue;
                    }
                    found = members.insert(memberName, fromJson<Proxy>(*memberEntry));
                }
                group.all.append(*found);
            }
        }
        groups.append(std::move(group));
    }
    return computeSort(state.defaultTestUrl, state.delayMap, groups, state.selectedMap, state.sortType);
}

QCoro::Task<QList<Group>> toGroupsTask(ComputeGroupsState state) {
    // The closure owns the state, so the worker does not depend on the parameter of this
    // coroutine.
    auto task = runInBackground([state = std::move(state)] { return toGroups(state); });
    co_return co_await task;
}

QList<Group> computeSort(const QString& defaultTestUrl, const DelayMap& delayMap, const QList<Group>& groups,
                         const OrderedMap<QString, QString>& selectedMap, ProxiesSortType sortType) {
    QList<Group> sorted = groups;
    // Shared by all groups of one sort: a resolution depends on the name, `groups` and
    // `selectedMap`, and none of these inputs changes during the loop.
    QHash<QString, SelectedProxyState> resolved;
    for (Group& group : sorted) {
        switch (sortType) {
        case ProxiesSortType::none:
            break;
        case ProxiesSortType::name:
            std::stable_sort(group.all.begin(), group.all.end(),
                             [](const Proxy& a, const Proxy& b) { return a.name < b.name; });
            break;
        case ProxiesSortType::delay:
            sortByDelay(group, defaultTestUrl, delayMap, groups, selectedMap, resolved);
            break;
        }
    }
    return sorted;
}

DelayState computeProxyDelayState(const DelayMap& delayMap, const QList<Group>& groups,
                                  const QString& proxyName, const OrderedMap<QString, QString>& selectedMap,
                                  const QString& testUrl) {
    return delayStateOf(delayMap, computeRealSelectedProxyState(proxyName, groups, selectedMap), testUrl);
}

} // namespace nelmo
