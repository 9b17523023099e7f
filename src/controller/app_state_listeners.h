#pragma once

// Two derived states turned into actions while the application runs: a public-IP check when one is
// asked for once start-up has finished and the dashboard shows the check, and a refresh of the groups
// when the proxies page is shown or the sort changes.

#include "models/view_model.h"
#include "state/provider.h"

#include <functional>

namespace nelmo {

struct AppStateWatched {
    // Start-up finished, the check counter, the dashboard shows the check.
    Provider<VM3<bool, int, bool>>& checkIp;
    // The proxies page shown, the sort counter, the sort type.
    Provider<VM3<bool, int, ProxiesSortType>>& needUpdateGroups;
};

struct AppStateActions {
    std::function<void()> startIpCheck;
    std::function<void()> updateGroupsDebounce;
};

class AppStateListeners {
public:
    // Acts on changes only, never on the values at hand.
    AppStateListeners(AppStateWatched watched, AppStateActions actions);

private:
    Subscription m_checkIp;
    Subscription m_needUpdateGroups;
};

} // namespace nelmo
