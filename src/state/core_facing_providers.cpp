/*
 * Combines runtime, configuration, proxy and navigation state into small values that change only
 * when something their users act on changes. Each provider is a function over a Ref: watch()
 * depends on a whole value, select() on a part computed from it, so unrelated edits to a large
 * section such as ClashConfig cause no rebuild. Some functions return early or skip a read, and
 * then depend on less until they run again.
 */
#include "state/core_facing_providers.h"

#include "state/derived/core_facing.h"
#include "state/derived/proxies_view.h"
#include "state/derived_family.h"

namespace nelmo {

namespace {

// The parts of ClashConfig the tray needs, gathered so that one select() covers them; the
// comparison tells whether any of the three changed.
struct TrayPatch {
    Mode mode;
    int port;
    bool tunEnable;
    bool operator==(const TrayPatch&) const = default;
};

// The same for the application settings: a change to a setting not listed here leaves this value
// equal.
struct TraySettings {
    bool autoLaunch;
    std::optional<QString> locale;
    bool showTrayTitle;
    bool operator==(const TraySettings&) const = default;
};

} // namespace

// The functions below keep references to these four objects and use them whenever a value is
// rebuilt, so all four must outlive this object.
CoreFacingProviders::CoreFacingProviders(RuntimeState& runtime, ConfigState& config,
                                         ProxiesViewState& proxies, NavigationLayoutState& navigation)
    : homeVpnEffectiveProtectedProvider(
          QStringLiteral("homeVpnEffectiveProtectedProvider"),
          [&runtime, &config, &proxies](Ref& ref) {
              // The checks run in order and the first that fails gives false. While stopped, this
              // read is the sole dependency; the mode, groups and selected proxy are watched once
              // isStartProvider turns true and the function runs again.
              if (!ref.watch(runtime.isStartProvider)) {
                  return false;
              }
              if (ref.select(config.patchClashConfigProvider, [](const ClashConfig& c) { return c.mode; }) ==
                  Mode::direct) {
                  return false;
              }
              // Without groups there is no selected node to judge, so the answer is false before a
              // selector name is looked up.
              if (ref.watch(proxies.currentGroupsStateProvider).value.isEmpty()) {
                  return false;
              }
              // The name picks which member of the proxy state family is watched; when the main
              // selector gets another name, the next run watches that member instead.
              const QString mainSelector = ref.select(runtime.groupsProvider, mainSelectorName);
              return isProtectingNode(
                  ref.watch(proxies.realSelectedProxyStateProvider(mainSelector)).proxyName);
          })
    , updateParamsProvider(
          QStringLiteral("updateParamsProvider"),
          [&config](Ref& ref) {
              // Read before the select below, whose result depends on it: a new route mode runs
              // the whole function again, so the captured copy is never out of date.
              const RouteMode routeMode = ref.select(config.networkSettingProvider,
                                                     [](const NetworkProps& n) { return n.routeMode; });
              // The finished parameters are what is compared, so a ClashConfig edit that leaves
              // them equal does not count as a change.
              return ref.select(config.patchClashConfigProvider,
                                [routeMode](const ClashConfig& c) { return updateParamsOf(c, routeMode); });
          })
    , proxyStateProvider(
          QStringLiteral("proxyStateProvider"),
          [&runtime, &config](Ref& ref) {
              // Both fields come from one select as a pair: changing autoSetSystemDns, for
              // example, alters NetworkProps but leaves the pair equal.
              const auto [systemProxy, bypass] =
                  ref.select(config.networkSettingProvider,
                             [](const NetworkProps& n) { return std::pair(n.systemProxy, n.bypassDomain); });
              return ProxyState{.isStart = ref.watch(runtime.isStartProvider),
                                .systemProxy = systemProxy,
                                .bassDomain = bypass,
                                .port = ref.select(config.patchClashConfigProvider,
                                                   [](const ClashConfig& c) { return c.mixedPort; })};
          })
    , trayStateProvider(
          QStringLiteral("trayStateProvider"),
          [&runtime, &config, &proxies](Ref& ref) {
              // Mode, port and tun switch are taken together, so an edit elsewhere in ClashConfig
              // does not rebuild the tray state, which also carries the groups and the selection
              // map.
              const TrayPatch patch = ref.select(config.patchClashConfigProvider, [](const ClashConfig& c) {
                  return TrayPatch{c.mode, c.mixedPort, c.tun.enable};
              });
              const TraySettings settings =
                  ref.select(config.appSettingProvider, [](const AppSettingProps& s) {
                      return TraySettings{s.autoLaunch, s.locale, s.showTrayTitle};
                  });
              return TrayState{.mode = patch.mode,
                               .port = patch.port,
                               .autoLaunch = settings.autoLaunch,
                               .systemProxy = ref.select(config.networkSettingProvider,
                                                         [](const NetworkProps& n) { return n.systemProxy; }),
                               .tunEnable = patch.tunEnable,
                               .isStart = ref.watch(runtime.isStartProvider),
                               .locale = settings.locale,
                               .brightness = ref.watch(runtime.systemBrightnessProvider),
                               .groups = ref.watch(proxies.currentGroupsStateProvider).value,
                               .selectedMap = ref.watch(proxies.selectedMapProvider),
                               .showTrayTitle = settings.showTrayTitle};
          })
    , checkIpProvider(
          QStringLiteral("checkIpProvider"),
          [&runtime, &navigation](Ref& ref) {
              // The number in the middle lets a check be asked for again while both flags stay the
              // same: (true, 3, true) and (true, 4, true) differ, so watchers are told.
              return VM3<bool, int, bool>{
                  ref.watch(runtime.initProvider), ref.watch(runtime.checkIpNumProvider),
                  ref.select(navigation.dashboardStateProvider, [](const DashboardState& dashboard) {
                      return dashboard.dashboardWidgets.contains(DashboardWidget::networkDetection);
                  })};
          })
    , autoSetSystemDnsStateProvider(
          QStringLiteral("autoSetSystemDnsStateProvider"),
          [&runtime, &config](Ref& ref) {
              // While stopped, the second read is skipped and the result is false whatever the tun
              // state; starting runs this again and begins watching realTunEnableProvider.
              const bool tunActive =
                  ref.watch(runtime.isStartProvider) && ref.watch(runtime.realTunEnableProvider);
              return VM2<bool, bool>{tunActive,
                                     ref.select(config.networkSettingProvider,
                                                [](const NetworkProps& n) { return n.autoSetSystemDns; })};
          })
    , needUpdateGroupsProvider(QStringLiteral("needUpdateGroupsProvider"),
                               [&runtime, &config](Ref& ref) {
                                   // The page is reduced to a yes or no, so moving between two
                                   // pages other than proxies changes nothing, while entering or
                                   // leaving proxies does. A new sort number or sort type also
                                   // makes the value differ.
                                   return VM3<bool, int, ProxiesSortType>{
                                       ref.select(runtime.currentPageLabelProvider,
                                                  [](PageLabel page) { return page == PageLabel::proxies; }),
                                       ref.watch(runtime.sortNumProvider),
                                       ref.select(config.proxiesStyleSettingProvider,
                                                  [](const ProxiesStyleProps& p) { return p.sortType; })};
                               })
    , overwriteTypeProvider(derivedFamily<std::optional<qint64>, OverwriteType>(
          QStringLiteral("overwriteTypeProvider"),
          [&proxies](Ref& ref, const std::optional<qint64>& profileId) {
              return ref.select(proxies.profileProvider(profileId),
                                [](const std::optional<Profile>& profile) {
                                    // An id that yields no profile counts as standard, so users of
                                    // this value need no case for a missing profile.
                                    return profile ? profile->overwriteType : OverwriteType::standard;
                                });
          })) {}

} // namespace nelmo
