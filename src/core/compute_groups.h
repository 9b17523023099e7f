#pragma once

// The proxy groups shown and steered by the application, built from the core's report: the entries
// whose type is a group type, each with its members as the core describes them, the members ordered as
// the user chose. Building runs on a worker thread because a delay sort resolves every member's nested
// selection.

#include "common/record.h"
#include "models/app_state.h"
#include "models/core/proxies_data.h"
#include "models/group.h"

namespace nelmo {

struct ComputeGroupsState {
    // The data of the core's getProxies reply as it came: the groups are built from it without decoding
    // the entries that no group lists.
    json::value report;
    ProxiesSortType sortType = ProxiesSortType::none;
    // Test URL -> proxy name -> delay in milliseconds.
    DelayMap delayMap;
    // Group name -> selected member, of the current profile.
    OrderedMap<QString, QString> selectedMap;
    QString defaultTestUrl;

    bool operator==(const ComputeGroupsState&) const = default;
    static constexpr auto describe() {
        return record<ComputeGroupsState>("ComputeGroupsState", field("report", &ComputeGroupsState::report),
                                          field("sortType", &ComputeGroupsState::sortType),
                                          field("delayMap", &ComputeGroupsState::delayMap),
                                          field("selectedMap", &ComputeGroupsState::selectedMap),
                                          field("defaultTestUrl", &ComputeGroupsState::defaultTestUrl));
    }
};

// The groups of the report in the core's order (hidden ones and "GLOBAL" included), members sorted.
// A report that fromJson<ProxiesData> refuses, or an entry that is not a valid group (a required key
// missing or of the wrong type), throws JsonError.
QList<Group> toGroups(const ComputeGroupsState& state);

// Every group with its members ordered by `sortType`; nothing else changes.
QList<Group> computeSort(const QString& defaultTestUrl, const DelayMap& delayMap, const QList<Group>& groups,
                         const OrderedMap<QString, QString>& selectedMap, ProxiesSortType sortType);

// The delay that orders the member `proxyName`: that of the proxy its selection finally leads to,
// measured with the innermost group's test URL on the way, else with `testUrl`; 0 when unknown.
DelayState computeProxyDelayState(const DelayMap& delayMap, const QList<Group>& groups,
                                  const QString& proxyName, const OrderedMap<QString, QString>& selectedMap,
                                  const QString& testUrl);

} // namespace nelmo
