/*
 * Computes what the proxies views show from groups, selections and delays, returning new values
 * and leaving the arguments as they were. shownGroups picks the groups for the mode, searchNamesOf
 * lower-cases their member names, and filterGroups walks both side by side. The names must
 * therefore be made again whenever the groups change.
 */
#include "state/derived/proxies_view.h"

#include "common/string_ext.h"

#include <cmath>

namespace nelmo {

namespace {

const QString globalGroupName = QStringLiteral("GLOBAL");

constexpr double proxyCardWidth = 250;
constexpr double profileCardWidth = 280;

} // namespace

QString mainSelectorName(const QList<Group>& groups) {
    for (const Group& group : groups) {
        if (group.type == GroupType::Selector && group.name != globalGroupName) {
            return group.name;
        }
    }
    // This result doubles as the "none found" mark that effectiveSelectedMap tests for.
    return globalGroupName;
}

QList<Group> withoutSelections(const QList<Group>& groups) {
    // The loops write to this copy, so the caller's groups keep their selections.
    QList<Group> blanked = groups;
    for (Group& group : blanked) {
        group.now = QString();
        for (Proxy& proxy : group.all) {
            proxy.now = QString();
        }
    }
    return blanked;
}

GroupsState shownGroups(const QList<Group>& groups, Mode mode) {
    GroupsState shown;
    if (mode == Mode::direct) {
        return shown;
    }
    for (const Group& group : groups) {
        if (!group.isHidden() && group.name != globalGroupName) {
            shown.value.append(group);
        }
    }
    return shown;
}

SearchNames searchNamesOf(const GroupsState& groups) {
    SearchNames names;
    names.lowerCased.reserve(groups.value.size());
    for (const Group& group : groups.value) {
        QList<QString> lowerCased;
        lowerCased.reserve(group.all.size());
        for (const Proxy& proxy : group.all) {
            lowerCased.append(proxy.name.toLower());
        }
        // A group without members still adds its empty list, as filterGroups pairs groups and
        // names by position.
        names.lowerCased.append(std::move(lowerCased));
    }
    return names;
}

GroupsState filterGroups(const GroupsState& groups, const SearchNames& names, const QString& query) {
    if (query.isEmpty()) {
        return groups;
    }
    const QString needle = query.toLower();
    GroupsState filtered;
    for (qsizetype g = 0; g < groups.value.size(); ++g) {
        const Group& group = groups.value[g];
        // Neither index is checked against `names`: it needs a list for each group and a name for
        // each member, in the same order.
        const QList<QString>& lowerCased = names.lowerCased[g];
        QList<Proxy> kept;
        for (qsizetype m = 0; m < group.all.size(); ++m) {
            if (lowerCased[m].contains(needle)) {
                kept.append(group.all[m]);
            }
        }
        // With 3 of 3 members matching, the group goes in as it is; with 1 of 3, a narrowed copy
        // does; with 0 of 3, nothing. A group that had no members to begin with also passes this
        // test and stays.
        if (kept.size() == group.all.size()) {
            // Nothing filtered out: the group shares its members.
            filtered.value.append(group);
        } else if (!kept.isEmpty()) {
            // Copying the whole group first keeps its name, type and other fields; only the member
            // list is replaced.
            Group narrowed = group;
            narrowed.all = std::move(kept);
            filtered.value.append(std::move(narrowed));
        }
    }
    return filtered;
}

OrderedMap<QString, QString> effectiveSelectedMap(const OrderedMap<QString, QString>& stored, Mode mode,
                                                  const QList<Group>& groups) {
    OrderedMap<QString, QString> selected = stored;
    if (mode != Mode::global) {
        return selected;
    }
    const QString mainSelector = mainSelectorName(groups);
    // Without this test, a list with no other selector would make GLOBAL select itself.
    if (mainSelector != globalGroupName) {
        selected.insert(globalGroupName, mainSelector);
    }
    return selected;
}

bool isGroupTypeName(const QString& type) {
    return groupTypeValueList().contains(type);
}

QString proxyDesc(const Proxy& proxy, const std::optional<SelectedProxyState>& resolved) {
    if (!resolved) {
        return proxy.type;
    }
    const QString name = resolved->proxyName.isEmpty() ? QStringLiteral("*") : resolved->proxyName;
    return proxy.type + u'(' + name + u')';
}

QString realTestUrl(const std::optional<QString>& testUrl, const QString& appTestUrl) {
    return takeFirstValid(testUrl, {appTestUrl});
}

QString delayTestUrl(const SelectedProxyState& resolved, const QString& realUrl) {
    return takeFirstValid(resolved.testUrl, {realUrl});
}

std::optional<int> delayOf(const DelayMap& delays, const QString& testUrl, const QString& proxyName) {
    const auto* byProxy = delays.find(testUrl);
    if (!byProxy) {
        return std::nullopt;
    }
    const auto* delay = byProxy->find(proxyName);
    // The stored value is itself optional, so an absent result means either no entry or an entry
    // that holds no delay.
    return delay ? *delay : std::nullopt;
}

int proxiesColumns(double contentWidth, ProxiesLayout layout) {
    // The minimum of 2 applies before the layout shifts the count. A width of 900 gives 3.6,
    // rounded up to 4: loose 3, standard 4, tight 5. A width of 400 gives 2, so loose shows a
    // single column.
    const int n = std::max(2, int(std::ceil(contentWidth / proxyCardWidth)));
    switch (layout) {
    case ProxiesLayout::loose:
        return n - 1;
    case ProxiesLayout::standard:
        return n;
    case ProxiesLayout::tight:
        return n + 1;
    }
    return n;
}

int profilesColumns(double contentWidth) {
    // A width of 700 gives 2.5, rounded down to 2; a width of 200 gives 0, raised to 1.
    return std::max(1, int(std::floor(contentWidth / profileCardWidth)));
}

} // namespace nelmo
