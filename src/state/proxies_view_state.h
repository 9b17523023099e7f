#pragma once

// The derived values of the proxies and profiles views: the shown groups, the search filter, the list
// and tab inputs, the effective selections, the resolved selection of a group, card descriptions and
// delays, the profile lookups and the grid columns.

#include "models/proxies_state.h"
#include "models/view_model.h"
#include "state/config_state.h"
#include "state/derived/proxies_view.h"
#include "state/runtime_state.h"

namespace nelmo {

// The argument of a card's delay: the proxy's name and the card's own test URL, if any.
struct DelayQuery {
    QString proxyName;
    std::optional<QString> testUrl;

    bool operator==(const DelayQuery&) const = default;
    bool operator<(const DelayQuery& other) const {
        return std::tie(proxyName, testUrl) < std::tie(other.proxyName, other.testUrl);
    }
    static constexpr auto describe() {
        return record<DelayQuery>("", field("proxyName", &DelayQuery::proxyName),
                                  field("testUrl", &DelayQuery::testUrl));
    }
};

// Cards are looked up by their proxy as a whole.
inline bool operator<(const Proxy& a, const Proxy& b) {
    return std::tie(a.name, a.type, a.now) < std::tie(b.name, b.type, b.now);
}

using SelectedMap = OrderedMap<QString, QString>;

class ProxiesViewState {
public:
    ProxiesViewState(RuntimeState& runtime, ConfigState& config, Provider<QList<Profile>>& profiles);

    Family<std::optional<qint64>, Derived<std::optional<Profile>>> profileProvider;
    Derived<std::optional<Profile>> currentProfileProvider;
    Family<std::optional<QString>, Derived<QString>> realTestUrlProvider;
    Derived<GroupsState> currentGroupsStateProvider;
    // The lower-cased member names of the shown groups, shared by every search text.
    Derived<SearchNames> searchNamesProvider;
    Family<QString, Derived<GroupsState>> filterGroupsStateProvider;
    Derived<int> getProxiesColumnsProvider;
    Derived<OrderedSet<QString>> unfoldSetProvider;
    Derived<ProxiesListState> proxiesListStateProvider;
    Derived<ProxiesTabState> proxiesTabStateProvider;
    Derived<VM2<QList<QString>, std::optional<QString>>> proxiesTabControllerStateProvider;
    Derived<SelectedMap> selectedMapProvider;
    Family<QString, Derived<SelectedProxyState>> realSelectedProxyStateProvider;
    Family<QString, Derived<std::optional<QString>>> getProxyNameProvider;
    Family<QString, Derived<std::optional<QString>>> getSelectedProxyNameProvider;
    Family<Proxy, Derived<QString>> getProxyDescProvider;
    Family<DelayQuery, Derived<std::optional<int>>> getDelayProvider;
    Derived<ProfilesState> profilesStateProvider;
};

} // namespace nelmo
