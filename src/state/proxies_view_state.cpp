/*
 * Derives what the proxies and profiles pages show from the runtime state, the configuration and
 * the profile list. Values build on each other: mode and groups give the shown groups, the query
 * filters them, and the list and tab states combine the result with layout and profile data. A
 * second chain turns the stored selections into the proxy really in use, from which descriptions
 * and delays follow. Families hold one derived value per key, such as a group name or a query. The
 * functions keep references to the constructor's arguments, which must outlive this object.
 */
#include "state/proxies_view_state.h"

#include "profile/profiles_ext.h"
#include "state/derived/proxies_view.h"
#include "state/derived_family.h"

namespace nelmo {

ProxiesViewState::ProxiesViewState(RuntimeState& runtime, ConfigState& config,
                                   Provider<QList<Profile>>& profiles)
    : profileProvider(derivedFamily<std::optional<qint64>, std::optional<Profile>>(
          QStringLiteral("profileProvider"),
          [&profiles](Ref& ref, const std::optional<qint64>& id) {
              // Selects the one profile, so an edit to another profile in the list leaves this
              // value equal.
              return ref.select(
                  profiles, [id](const QList<Profile>& list) { return ProfilesExt::getProfile(list, id); });
          }))
    , currentProfileProvider(QStringLiteral("currentProfileProvider"),
                             [this, &config](Ref& ref) {
                                 // The id picks the family member to watch, so this value follows
                                 // both a switch to another profile and a change within the
                                 // current one.
                                 return ref.watch(
                                     profileProvider(ref.watch(config.currentProfileIdProvider)));
                             })
    , realTestUrlProvider(derivedFamily<std::optional<QString>, QString>(
          QStringLiteral("realTestUrlProvider"),
          [&config](Ref& ref, const std::optional<QString>& testUrl) {
              // The optional URL is the family key, so an absent one has a member of its own. The
              // URL from the settings is read for every key, and a change of it reaches them all.
              return realTestUrl(testUrl, ref.watch(config.appSettingProvider).testUrl);
          }))
    , currentGroupsStateProvider(
          QStringLiteral("currentGroupsStateProvider"),
          [&runtime, &config](Ref& ref) {
              const Mode mode =
                  ref.select(config.patchClashConfigProvider, [](const ClashConfig& c) { return c.mode; });
              // Returns before the groups are read, so in direct mode group updates do not
              // recompute this value.
              if (mode == Mode::direct) {
                  return GroupsState{};
              }
              // The selections are removed inside the selector, before the comparison. A group
              // update that differs only in what is selected therefore gives an equal result and
              // does not disturb the values built on this one.
              return ref.select(runtime.groupsProvider, [mode](const QList<Group>& groups) {
                  return shownGroups(withoutSelections(groups), mode);
              });
          })
    , searchNamesProvider(QStringLiteral("searchNamesProvider"),
                          [this](Ref& ref) { return searchNamesOf(ref.watch(currentGroupsStateProvider)); })
    , filterGroupsStateProvider(derivedFamily<QString, GroupsState>(
          QStringLiteral("filterGroupsStateProvider"),
          [this](Ref& ref, const QString& query) {
              const GroupsState groups = ref.watch(currentGroupsStateProvider);
              // An empty query hands the groups on unfiltered and leaves searchNamesProvider
              // unread, so the names are not a dependency of this member.
              if (query.isEmpty()) {
                  return groups;
              }
              return filterGroups(groups, ref.watch(searchNamesProvider), query);
          }))
    , getProxiesColumnsProvider(QStringLiteral("getProxiesColumnsProvider"),
                                [&runtime, &config](Ref& ref) {
                                    // Narrowed to the layout: a change of card type in the same
                                    // settings does not count as a change here.
                                    const ProxiesLayout layout =
                                        ref.select(config.proxiesStyleSettingProvider,
                                                   [](const ProxiesStyleProps& p) { return p.layout; });
                                    return proxiesColumns(ref.watch(runtime.contentWidthProvider), layout);
                                })
    , unfoldSetProvider(QStringLiteral("unfoldSetProvider"),
                        [this](Ref& ref) {
                            return ref.select(currentProfileProvider,
                                              [](const std::optional<Profile>& profile) {
                                                  // Without a current profile the set is empty, so
                                                  // readers need no case for a missing profile.
                                                  return profile ? profile->unfoldSet : OrderedSet<QString>();
                                              });
                        })
    , proxiesListStateProvider(QStringLiteral("proxiesListStateProvider"),
                               [this, &runtime, &config](Ref& ref) {
                                   // The query text is the key of the filter family, so each new
                                   // text moves this value to another member of
                                   // filterGroupsStateProvider.
                                   const QString query = ref.watch(runtime.queryProvider(QueryTag::proxies));
                                   return ProxiesListState{
                                       .groups = ref.watch(filterGroupsStateProvider(query)).value,
                                       .currentUnfoldSet = ref.watch(unfoldSetProvider),
                                       .proxyCardType =
                                           ref.select(config.proxiesStyleSettingProvider,
                                                      [](const ProxiesStyleProps& p) { return p.cardType; }),
                                       .columns = ref.watch(getProxiesColumnsProvider)};
                               })
    , proxiesTabStateProvider(
          QStringLiteral("proxiesTabStateProvider"),
          [this, &runtime, &config](Ref& ref) {
              // Reads the same query as the list state and so the same filter member; the two
              // share one filtered result instead of computing it twice.
              const QString query = ref.watch(runtime.queryProvider(QueryTag::proxies));
              return ProxiesTabState{
                  .groups = ref.watch(filterGroupsStateProvider(query)).value,
                  .currentGroupName = ref.select(currentProfileProvider,
                                                 [](const std::optional<Profile>& profile) {
                                                     // The name is absent both when there is no current
                                                     // profile and when the profile has no group name
                                                     // stored.
                                                     return profile ? profile->currentGroupName
                                                                    : std::nullopt;
                                                 }),
                  .proxyCardType = ref.select(config.proxiesStyleSettingProvider,
                                              [](const ProxiesStyleProps& p) { return p.cardType; }),
                  .columns = ref.watch(getProxiesColumnsProvider)};
          })
    , proxiesTabControllerStateProvider(
          QStringLiteral("proxiesTabControllerStateProvider"),
          [this](Ref& ref) {
              // Reduces the tab state to the group names, in their order, and the current name. A
              // change from two columns to three gives an equal pair, so watchers of this value do
              // not hear of it. The names come from the filtered groups and thus follow the query.
              return ref.select(proxiesTabStateProvider, [](const ProxiesTabState& state) {
                  QList<QString> names;
                  for (const Group& group : state.groups) {
                      names.append(group.name);
                  }
                  return VM2<QList<QString>, std::optional<QString>>{names, state.currentGroupName};
              });
          })
    , selectedMapProvider(QStringLiteral("selectedMapProvider"),
                          [this, &runtime, &config](Ref& ref) {
                              // The selections stored in the profile, or an empty map when there
                              // is no current profile.
                              const SelectedMap stored = ref.select(
                                  currentProfileProvider, [](const std::optional<Profile>& profile) {
                                      return profile ? profile->selectedMap : SelectedMap();
                                  });
                              const Mode mode = ref.select(config.patchClashConfigProvider,
                                                           [](const ClashConfig& c) { return c.mode; });
                              // Outside global mode the stored map is the answer, and returning
                              // here keeps the groups from becoming a dependency. In global mode
                              // the groups are needed too, so each change of them recomputes the
                              // map.
                              if (mode != Mode::global) {
                                  return stored;
                              }
                              return effectiveSelectedMap(stored, mode, ref.watch(runtime.groupsProvider));
                          })
    , realSelectedProxyStateProvider(derivedFamily<QString, SelectedProxyState>(
          QStringLiteral("realSelectedProxyStateProvider"),
          [this, &runtime](Ref& ref, const QString& groupName) {
              // Takes the whole group list and the whole map, so a change in either recomputes
              // every member in use. The descriptions and delays below build on this result and
              // are compared again after it.
              return computeRealSelectedProxyState(groupName, ref.watch(runtime.groupsProvider),
                                                   ref.watch(selectedMapProvider));
          }))
    , getProxyNameProvider(derivedFamily<QString, std::optional<QString>>(
          QStringLiteral("getProxyNameProvider"),
          [this](Ref& ref, const QString& groupName) {
              return ref.select(selectedMapProvider, [groupName](const SelectedMap& map) {
                  // find() gives a null pointer for a group without a selection, which becomes an
                  // absent value. A stored empty name stays distinct from that. The name is copied
                  // out, so the result does not point into the map.
                  const QString* found = map.find(groupName);
                  return found ? std::optional<QString>(*found) : std::nullopt;
              });
          }))
    , getSelectedProxyNameProvider(derivedFamily<QString, std::optional<QString>>(
          QStringLiteral("getSelectedProxyNameProvider"),
          [this, &runtime](Ref& ref, const QString& groupName) -> std::optional<QString> {
              const std::optional<QString> proposed = ref.watch(getProxyNameProvider(groupName));
              const std::optional<Group> group =
                  ref.select(runtime.groupsProvider, [&groupName](const QList<Group>& groups) {
                      return getGroup(groups, groupName);
                  });
              // A group that is not in the list has no selected name, even if the profile still
              // stores one for it.
              if (!group) {
                  return std::nullopt;
              }
              // A missing selection is passed on as an empty name, and the group then determines
              // the result.
              return getCurrentSelectedName(*group, proposed.value_or(QString()));
          }))
    , getProxyDescProvider(derivedFamily<Proxy, QString>(
          QStringLiteral("getProxyDescProvider"),
          [this, &runtime](Ref& ref, const Proxy& proxy) {
              // A proxy whose type is not a group type is described by that type alone; it returns
              // before any provider is read, so nothing makes it recompute.
              if (!isGroupTypeName(proxy.type)) {
                  return proxy.type;
              }
              // Having a group type is not enough: a group of that name must be in the current
              // list, otherwise the type is shown here as well. Selecting a bool keeps other group
              // changes from counting.
              const bool isGroup = ref.select(runtime.groupsProvider, [&proxy](const QList<Group>& groups) {
                  return getGroup(groups, proxy.name).has_value();
              });
              if (!isGroup) {
                  return proxy.type;
              }
              // The proxy is itself a group here, so its own name serves as the group name whose
              // selection is looked up.
              return proxyDesc(proxy, ref.watch(realSelectedProxyStateProvider(proxy.name)));
          }))
    , getDelayProvider(derivedFamily<DelayQuery, std::optional<int>>(
          QStringLiteral("getDelayProvider"),
          [this, &runtime](Ref& ref, const DelayQuery& query) {
              const QString realUrl = ref.watch(realTestUrlProvider(query.testUrl));
              // The name asked for may be a group. If group A resolves to proxy B, the entry
              // watched below is B's, and a new selection in A moves the watch to another entry.
              const SelectedProxyState resolved = ref.watch(realSelectedProxyStateProvider(query.proxyName));
              // The entry is keyed by URL and proxy name together, so the same proxy has separate
              // delays for separate test URLs.
              return ref.watch(
                  runtime.delayDataSourceProvider.entry(delayTestUrl(resolved, realUrl), resolved.proxyName));
          }))
    , profilesStateProvider(
          QStringLiteral("profilesStateProvider"), [&runtime, &config, &profiles](Ref& ref) {
              // The profile list is watched whole because it is part of the result, while the
              // width is reduced to a column count: resizing within the same count leaves this
              // state equal.
              return ProfilesState{.profiles = ref.watch(profiles),
                                   .currentProfileId = ref.watch(config.currentProfileIdProvider),
                                   .columns = ref.select(runtime.contentWidthProvider, profilesColumns)};
          }) {}

} // namespace nelmo
