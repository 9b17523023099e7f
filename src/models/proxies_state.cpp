#include "models/proxies_state.h"

#include <QSet>

namespace nelmo {

SelectedProxyState computeRealSelectedProxyState(const QString& proxyName, const QList<Group>& groups,
                                                 const OrderedMap<QString, QString>& selectedMap) {
    SelectedProxyState state{proxyName, false, std::nullopt};
    QSet<QString> visited;
    while (!state.proxyName.isEmpty()) {
        state.group = true;
        const auto group = getGroup(groups, state.proxyName);
        if (!group || visited.contains(group->name)) {
            return state;
        }
        visited.insert(group->name);
        const QString selected = getCurrentSelectedName(*group, selectedMap.value(group->name));
        if (selected.isEmpty()) {
            return state;
        }
        state = {selected, true, group->testUrl};
    }
    return state;
}

} // namespace nelmo
