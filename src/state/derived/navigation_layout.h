#pragma once

// The pages the navigation offers for the window width, where overlays sit, and hotkey lookups.

#include "models/hot_key_action.h"
#include "models/navigation_state.h"

namespace nelmo {

// Where status messages and other overlays start: below the window header and the page's title bar.
double overlayTopOffset();

// The pages offered at all: profiles, requests and connections dropped; dashboard, proxies, plans and
// account first, then the rest in their own order.
QList<NavigationItem> offeredNavigationItems(bool hasProxies, bool openLogs);

// The mode of the navigation for a view width: mobile up to 600, desktop above.
NavigationItemMode navigationModeFor(double viewWidth);

// The offered pages whose modes contain the navigation mode of the view width.
QList<NavigationItem> navigationItemsForWidth(const QList<NavigationItem>& offered, double viewWidth);

// Index of the last item showing the page, 0 when none does.
int currentNavigationIndex(const QList<NavigationItem>& items, PageLabel page);

// The first binding of the action; without one, a binding with no key and no modifiers.
HotKeyAction hotKeyActionFor(const QList<HotKeyAction>& bindings, HotAction action);

} // namespace nelmo
