/*
 * Resolves a proxy name through nested group selections. The list form wraps its groups in a
 * search by name and hands over to the lookup form, which follows one selection per round until it
 * finds no group or no selection, or a group repeats.
 */
#include "models/proxies_state.h"

#include <QSet>
#include <algorithm>

namespace nelmo {

SelectedProxyState computeRealSelectedProxyState(const QString& proxyName, const QList<Group>& groups,
                                                 const OrderedMap<QString, QString>& selectedMap) {
    // Of groups that share a name, the first wins.
    const auto firstOfName = [&groups](const QString& name) -> const Group* {
        const auto found = std::find_if(groups.begin(), groups.end(),
                                        [&name](const Group& group) { return group.name == name; });
        return found == groups.end() ? nullptr : &*found;
    };
    return computeRealSelectedProxyState(proxyName, firstOfName, selectedMap);
}

SelectedProxyState computeRealSelectedProxyState(const QString& proxyName, const GroupLookup& findGroup,
                                                 const OrderedMap<QString, QString>& selectedMap) {
    SelectedProxyState state{proxyName, false, std::nullopt};
    QSet<QString> visited;
    while (!state.proxyName.isEmpty()) {
        state.group = true;
        const Group* group = findGroup(state.proxyName);
        if (!group || visited.contains(group->name)) {
            return state;
        }
        visited.insert(group->name);
        const QString selected = getCurrentSelectedName(*group, selectedMap.value(group->name));
        if (selected.isEmpty()) {
            return state;
        }
        // The test URL is that of the group just left: when A selects B and B selects node n, the
        // result is n with B's URL, and A's is dropped.
        state = {selected, true, group->testUrl};
    }
    return state;
}

} // namespace nelmo
