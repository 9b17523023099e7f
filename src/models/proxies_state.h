#pragma once

// The inputs of the profile list and the proxies views, and the resolution of a selection through
// nested groups.

#include "common/record.h"
#include "models/group.h"
#include "models/profile.h"

#include <functional>

namespace nelmo {

struct ProfilesState {
    QList<Profile> profiles;
    std::optional<qint64> currentProfileId;
    int columns = 0;

    bool operator==(const ProfilesState&) const = default;
    static constexpr auto describe() {
        return record<ProfilesState>("ProfilesState", field("profiles", &ProfilesState::profiles),
                                     field("currentProfileId", &ProfilesState::currentProfileId),
                                     field("columns", &ProfilesState::columns));
    }
};

struct GroupsState {
    QList<Group> value;

    bool operator==(const GroupsState&) const = default;
    static constexpr auto describe() {
        return record<GroupsState>("GroupsState", field("value", &GroupsState::value));
    }
};

struct ProxiesListState {
    QList<Group> groups;
    // Names of the unfolded groups.
    OrderedSet<QString> currentUnfoldSet;
    ProxyCardType proxyCardType = ProxyCardType::expand;
    int columns = 0;

    bool operator==(const ProxiesListState&) const = default;
    static constexpr auto describe() {
        return record<ProxiesListState>("ProxiesListState", field("groups", &ProxiesListState::groups),
                                        field("currentUnfoldSet", &ProxiesListState::currentUnfoldSet),
                                        field("proxyCardType", &ProxiesListState::proxyCardType),
                                        field("columns", &ProxiesListState::columns));
    }
};

struct ProxiesTabState {
    QList<Group> groups;
    std::optional<QString> currentGroupName;
    ProxyCardType proxyCardType = ProxyCardType::expand;
    int columns = 0;

    bool operator==(const ProxiesTabState&) const = default;
    static constexpr auto describe() {
        return record<ProxiesTabState>("ProxiesTabState", field("groups", &ProxiesTabState::groups),
                                       field("currentGroupName", &ProxiesTabState::currentGroupName),
                                       field("proxyCardType", &ProxiesTabState::proxyCardType),
                                       field("columns", &ProxiesTabState::columns));
    }
};

// Which group header is pinned at the top of the proxies list and how far it is pushed up.
struct ProxiesListHeaderSelectorState {
    double offset = 0;
    int currentIndex = 0;

    bool operator==(const ProxiesListHeaderSelectorState&) const = default;
    static constexpr auto describe() {
        return record<ProxiesListHeaderSelectorState>(
            "ProxiesListHeaderSelectorState", field("offset", &ProxiesListHeaderSelectorState::offset),
            field("currentIndex", &ProxiesListHeaderSelectorState::currentIndex));
    }
};

// The proxy that a selection finally leads to, with the test URL to use.
struct SelectedProxyState {
    QString proxyName;
    bool group = false;
    std::optional<QString> testUrl;

    bool operator==(const SelectedProxyState&) const = default;
    static constexpr auto describe() {
        return record<SelectedProxyState>(
            "SelectedProxyState", field("proxyName", &SelectedProxyState::proxyName),
            field("group", &SelectedProxyState::group), field("testUrl", &SelectedProxyState::testUrl));
    }
};

// Follows the selection behind `proxyName` through nested groups to the node really used. A group met
// a second time (selections that form a cycle) ends the walk where it stands.
SelectedProxyState computeRealSelectedProxyState(const QString& proxyName, const QList<Group>& groups,
                                                 const OrderedMap<QString, QString>& selectedMap);

// The group of a name, none for a plain proxy.
using GroupLookup = std::function<const Group*(const QString& name)>;

// The same walk over a lookup of the groups by name, for callers that resolve many names at once.
SelectedProxyState computeRealSelectedProxyState(const QString& proxyName, const GroupLookup& findGroup,
                                                 const OrderedMap<QString, QString>& selectedMap);

} // namespace nelmo
