#pragma once

// The derived values through which the rest of the application talks to the core and the desktop: the
// settings the running core takes, the system proxy and tray inputs, the home status, and the
// triggers of the public IP check, the group refresh and the system DNS.

#include "models/core/update_params.h"
#include "models/core_facing_state.h"
#include "state/navigation_layout_state.h"

namespace nelmo {

class CoreFacingProviders {
public:
    CoreFacingProviders(RuntimeState& runtime, ConfigState& config, ProxiesViewState& proxies,
                        NavigationLayoutState& navigation);

    Derived<bool> homeVpnEffectiveProtectedProvider;
    Derived<UpdateParams> updateParamsProvider;
    Derived<ProxyState> proxyStateProvider;
    Derived<TrayState> trayStateProvider;
    Derived<VM3<bool, int, bool>> checkIpProvider;
    Derived<VM2<bool, bool>> autoSetSystemDnsStateProvider;
    Derived<VM3<bool, int, ProxiesSortType>> needUpdateGroupsProvider;
    Family<std::optional<qint64>, Derived<OverwriteType>> overwriteTypeProvider;
};

} // namespace nelmo
