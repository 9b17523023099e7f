#pragma once

// The derived values of the navigation and layout: the pages offered for the window width, the
// navigation state, the dashboard's inputs, hotkey bindings and where overlays sit.

#include "models/hot_key_action.h"
#include "models/navigation_state.h"
#include "state/proxies_view_state.h"

namespace nelmo {

class NavigationLayoutState {
public:
    NavigationLayoutState(RuntimeState& runtime, ConfigState& config, Provider<QList<Profile>>& profiles,
                          ProxiesViewState& proxies);

    Derived<double> overlayTopOffsetProvider;
    Derived<NavigationItemsState> navigationItemsStateProvider;
    Derived<NavigationItemsState> currentNavigationItemsStateProvider;
    Derived<NavigationState> navigationStateProvider;
    Derived<DashboardState> dashboardStateProvider;
    Family<HotAction, Derived<HotKeyAction>> getHotKeyActionProvider;
};

} // namespace nelmo
