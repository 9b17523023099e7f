#include "core/compute_groups.h"

#include "common/string_ext.h"
#include "models/proxies_state.h"

#include <QHash>
#include <algorithm>
#include <string>
#include <vector>

namespace nelmo {

namespace {

// The group type names as the core writes them, compared with the report's texts without decoding them.
std::vector<std::string> groupTypeNames() {
    std::vector<std::string> out;
    for (const QString& type : groupTypeValueList()) {
        out.push_back(type.toStdString());
    }
    return out;
}

bool isGroupEntry(const json::object& entry, const std::vector<std::string>& groupTypes) {
    const json::value* type = entry.if_contains("type");
    if (!type || !type->is_string()) {
        return false;
    }
    const json::string_view text = type->get_string();
    return std::any_of(groupTypes.begin(), groupTypes.end(),
                       [&text](const std::string& name) { return text == name; });
}

// A group entry without its member names (the members are the names' own entries, added after).
json::object withoutMembers(const json::object& entry) {
    json::object fields;
    for (const auto& field : entry) {
        if (field.key() != "all") {
            fields.emplace(field.key(), field.value());
        }
    }
    return fields;
}

using ProxyDelays = OrderedMap<QString, std::optional<int>>;

// The delay of a proxy among the delays of one test URL; 0 when unknown.
int delayIn(const ProxyDelays* delays, const QString& proxyName) {
    const std::optional<int>* delay = delays ? delays->find(proxyName) : nullptr;
    return delay && *delay ? **delay : 0;
}

// The delay of the node a selection leads to, under the innermost group's test URL, else `testUrl`.
DelayState delayStateOf(const DelayMap& delayMap, const SelectedProxyState& real, const QString& testUrl) {
    const QString url = takeFirstValid(real.testUrl, {testUrl});
    return DelayState{delayIn(delayMap.find(url), real.proxyName), real.group};
}

// The delay keys of a whole sort. A member's resolution depends on its name only, so it is made once per
// name, over an index of the groups by name; the delays of a test URL are looked up once per group (or
// once per name, for a name whose innermost group has a test URL of its own).
class DelayKeys {
public:
    DelayKeys(const QList<Group>& groups, const OrderedMap<QString, QString>& selectedMap,
              const DelayMap& delayMap)
        : m_selectedMap(selectedMap)
        , m_delayMap(delayMap) {
        m_groups.reserve(groups.size());
        for (const Group& group : groups) {
            // The first group of a name is the one a selection leads to.
            if (!m_groups.contains(group.name)) {
                m_groups.insert(group.name, &group);
            }
        }
    }

    // The delays under the test URL of a group: its own when not blank, else the default one.
    const ProxyDelays* delaysOf(const Group& group, const QString& defaultTestUrl) const {
        return m_delayMap.find(takeFirstValid(group.testUrl, {defaultTestUrl}));
    }

    DelayState of(const QString& name, const ProxyDelays* groupDelays) {
        if (!m_groups.contains(name)) {
            // A plain proxy leads to itself, measured with the group's test URL (the walk's answer,
            // without walking: most members are plain proxies).
            return DelayState{delayIn(groupDelays, name), !name.isEmpty()};
        }
        auto found = m_resolved.constFind(name);
        if (found == m_resolved.cend()) {
            found = m_resolved.insert(name, resolve(name));
        }
        return keyOf(*found, groupDelays);
    }

private:
    // The node a name leads to, and the delays under the innermost group's test URL when it has one.
    struct Resolution {
        SelectedProxyState real;
        bool hasOwnUrl = false;
        const ProxyDelays* ownDelays = nullptr;
    };

    static DelayState keyOf(const Resolution& resolution, const ProxyDelays* groupDelays) {
        const ProxyDelays* delays = resolution.hasOwnUrl ? resolution.ownDelays : groupDelays;
        return DelayState{delayIn(delays, resolution.real.proxyName), resolution.real.group};
    }

    Resolution resolve(const QString& name) const {
        const GroupLookup findGroup = [this](const QString& groupName) {
            return m_groups.value(groupName, nullptr);
        };
        Resolution resolution{computeRealSelectedProxyState(name, findGroup, m_selectedMap)};
        const QString ownUrl = takeFirstValid(resolution.real.testUrl, {});
        resolution.hasOwnUrl = !ownUrl.isEmpty();
        if (resolution.hasOwnUrl) {
            resolution.ownDelays = m_delayMap.find(ownUrl);
        }
        return resolution;
    }

    const OrderedMap<QString, QString>& m_selectedMap;
    const DelayMap& m_delayMap;
    QHash<QString, const Group*> m_groups;
    QHash<QString, Resolution> m_resolved;
};

// Orders by delay with one key per member, computed before sorting rather than at every comparison.
void sortByDelay(Group& group, const QString& defaultTestUrl, DelayKeys& keys) {
    const ProxyDelays* groupDelays = keys.delaysOf(group, defaultTestUrl);
    const QList<Proxy>& members = group.all;
    std::vector<std::pair<DelayState, qsizetype>> keyed;
    keyed.reserve(std::size_t(members.size()));
    for (qsizetype i = 0; i < members.size(); ++i) {
        keyed.emplace_back(keys.of(members.at(i).name, groupDelays), i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return compareTo(a.first, b.first) < 0; });
    QList<Proxy> ordered;
    ordered.reserve(members.size());
    for (const auto& entry : keyed) {
        ordered.append(members.at(entry.second));
    }
    group.all = std::move(ordered);
}

} // namespace

QList<Group> toGroups(const ComputeGroupsState& state) {
    const ProxiesReport report = readProxiesReport(state.report);
    const json::object& proxies = report.proxies;
    if (proxies.empty()) {
        return {};
    }
    const std::vector<std::string> groupTypes = groupTypeNames();
    // A proxy is usually a member of several groups (its own and GLOBAL): each entry is decoded once,
    // kept by its position in the report.
    std::vector<std::optional<Proxy>> decoded(proxies.size());
    QList<Group> groups;
    for (const json::value& name : report.all) {
        const auto entry = proxies.find(name.get_string());
        if (entry == proxies.end() || !isGroupEntry(entry->value().get_object(), groupTypes)) {
            continue;
        }
        const json::object& fields = entry->value().get_object();
        Group group = recordFromObject<Group>(withoutMembers(fields));
        if (const json::value* all = fields.if_contains("all"); all && all->is_array()) {
            const json::array& names = all->get_array();
            group.all.reserve(qsizetype(names.size()));
            for (const json::value& member : names) {
                const auto found = member.is_string() ? proxies.find(member.get_string()) : proxies.end();
                if (found == proxies.end()) {
                    continue;
                }
                std::optional<Proxy>& proxy = decoded[std::size_t(found - proxies.begin())];
                if (!proxy) {
                    proxy = recordFromObject<Proxy>(found->value().get_object());
                }
                group.all.append(*proxy);
            }
        }
        groups.append(std::move(group));
    }
    return computeSort(state.defaultTestUrl, state.delayMap, groups, state.selectedMap, state.sortType);
}

QList<Group> computeSort(const QString& defaultTestUrl, const DelayMap& delayMap, const QList<Group>& groups,
                         const OrderedMap<QString, QString>& selectedMap, ProxiesSortType sortType) {
    QList<Group> sorted = groups;
    DelayKeys keys(groups, selectedMap, delayMap);
    for (Group& group : sorted) {
        switch (sortType) {
        case ProxiesSortType::none:
            break;
        case ProxiesSortType::name:
            std::stable_sort(group.all.begin(), group.all.end(),
                             [](const Proxy& a, const Proxy& b) { return a.name < b.name; });
            break;
        case ProxiesSortType::delay:
            sortByDelay(group, defaultTestUrl, keys);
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
