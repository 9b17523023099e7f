#pragma once

// Every page of the home frame with the navigation modes in which it is offered.

#include "models/navigation_state.h"

namespace nelmo::Navigation {

// The ten pages in their fixed order. `hasProxies` offers the proxies page on mobile views; `openLogs`
// offers the logs page at all (desktop and the "more" menu).
QList<NavigationItem> getItems(bool hasProxies, bool openLogs);

} // namespace nelmo::Navigation
