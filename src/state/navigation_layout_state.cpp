/*
 * Sets up the derived values of navigation and layout, each with a function that reads its inputs
 * through Ref and so recomputes when one of them changes. The page list takes two steps: the first
 * decides which pages are offered, the second narrows them to the window width. The navigation
 * state reads the second list. The functions keep references to the constructor's arguments, so
 * those must outlive this object.
 */
#include "state/navigation_layout_state.h"

#include "state/derived/navigation_layout.h"
#include "state/derived_family.h"

namespace nelmo {

NavigationLayoutState::NavigationLayoutState(RuntimeState& runtime, ConfigState& config,
                                             Provider<QList<Profile>>& profiles, ProxiesViewState& proxies)
    : overlayTopOffsetProvider(QStringLiteral("overlayTopOffsetProvider"),
                               [&runtime](Ref& ref) {
                                   // These reads only register the dependency: overlayTopOffset()
                                   // takes no arguments, so without them a change of view or
                                   // version would not lead to a new measurement.
                                   ref.watch(runtime.isMobileViewProvider);
                                   ref.watch(runtime.versionProvider);
                                   ref.watch(runtime.viewSizeProvider);
                                   return overlayTopOffset();
                               })
    , navigationItemsStateProvider(
          QStringLiteral("navigationItemsStateProvider"),
          [&runtime, &config, &profiles, &proxies](Ref& ref) {
              const bool openLogs = ref.watch(config.appSettingProvider).openLogs;
              // Selects the emptiness and not the list: going from one profile to two leaves it
              // true.
              const bool hasProfiles =
                  ref.select(profiles, [](const QList<Profile>& list) { return !list.isEmpty(); });
              const bool hasGroups =
                  ref.select(proxies.currentGroupsStateProvider,
                             [](const GroupsState& groups) { return !groups.value.isEmpty(); });
              // Before initialisation the profiles decide, afterwards the groups. With one profile
              // and no groups this is true at first and turns false once initProvider is true.
              // Both inputs are read above, so both stay watched whichever side is taken.
              const bool hasProxies = ref.watch(runtime.initProvider) ? hasGroups : hasProfiles;
              return NavigationItemsState{offeredNavigationItems(hasProxies, openLogs)};
          })
    , currentNavigationItemsStateProvider(
          QStringLiteral("currentNavigationItemsStateProvider"),
          [this, &runtime](Ref& ref) {
              return NavigationItemsState{navigationItemsForWidth(
                  ref.watch(navigationItemsStateProvider).value, ref.watch(runtime.viewWidthProvider))};
          })
    , navigationStateProvider(
          QStringLiteral("navigationStateProvider"),
          [this, &runtime, &config](Ref& ref) {
              const PageLabel page = ref.watch(runtime.currentPageLabelProvider);
              // The index is computed from the same width-narrowed list that is stored in the
              // state, so the two agree when the width changes the list.
              const QList<NavigationItem> items = ref.watch(currentNavigationItemsStateProvider).value;
              return NavigationState{.pageLabel = page,
                                     .navigationItems = items,
                                     .viewMode = ref.watch(runtime.viewModeProvider),
                                     .locale = ref.watch(config.appSettingProvider).locale,
                                     .currentIndex = currentNavigationIndex(items, page)};
          })
    , dashboardStateProvider(QStringLiteral("dashboardStateProvider"),
                             [&runtime, &config](Ref& ref) {
                                 return DashboardState{
                                     .dashboardWidgets = ref.select(config.appSettingProvider,
                                                                    [](const AppSettingProps& settings) {
                                                                        return settings.dashboardWidgets;
                                                                    }),
                                     .contentWidth = ref.watch(runtime.contentWidthProvider)};
                             })
    , getHotKeyActionProvider(derivedFamily<HotAction, HotKeyAction>(
          QStringLiteral("getHotKeyActionProvider"), [&config](Ref& ref, const HotAction& action) {
              // Selects the one binding that belongs to this action, so editing the binding of
              // another action leaves the result equal.
              return ref.select(config.hotKeyActionsProvider, [action](const QList<HotKeyAction>& bindings) {
                  return hotKeyActionFor(bindings, action);
              });
          })) {}

} // namespace nelmo
