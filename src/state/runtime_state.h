#pragma once

// The runtime state: what lives only while the application runs (what the core reports, the life of
// the application and of the core link, the layout, short-lived interface state). The 22 seeded
// notifiers start from the start-up AppState through buildAppStateOverrides.

#include "models/app_state.h"
#include "state/derived.h"
#include "state/family.h"
#include "state/ip_check.h"
#include "state/loading.h"
#include "state/network_detection.h"
#include "state/notifier.h"
#include "state/override.h"
#include "state/runtime_notifiers.h"

#include <QSet>

namespace nelmo {

// The view mode of a view width: mobile up to 600, laptop up to 840, desktop above (and for NaN).
ViewMode viewModeOf(double viewWidth);

class RuntimeState {
public:
    explicit RuntimeState(CheckIp checkIp);

    // Seeded at start (in the order of buildAppStateOverrides).
    Notifier<bool> initProvider;
    Notifier<bool> backBlockProvider;
    Notifier<PageLabel> currentPageLabelProvider;
    Notifier<QList<Package>, IdentityChange> packagesProvider;
    SortNum sortNumProvider;
    Notifier<Size> viewSizeProvider;
    Notifier<double> sideWidthProvider;
    DelayDataSource delayDataSourceProvider;
    Notifier<QList<Group>, IdentityChange> groupsProvider;
    Notifier<int> checkIpNumProvider;
    Notifier<Brightness> systemBrightnessProvider;
    Notifier<std::optional<qint64>> runTimeProvider;
    Providers providersProvider;
    Notifier<std::optional<QString>> localIpProvider;
    Requests requestsProvider;
    Notifier<int> versionProvider;
    Logs logsProvider;
    Traffics trafficsProvider;
    Notifier<Traffic> totalTrafficProvider;
    // Whether TUN really is in force is a fact about the running core: kept for the whole run rather
    // than forgotten while no screen shows it.
    Notifier<bool> realTunEnableProvider;
    Notifier<SystemUiOverlayStyle> systemUiOverlayStyleStateProvider;
    Notifier<CoreStatus> coreStatusProvider;

    // Derived layout and run values.
    Derived<double> viewWidthProvider;
    Derived<ViewMode> viewModeProvider;
    Derived<bool> isMobileViewProvider;
    Derived<double> contentWidthProvider;
    // Selects whether the run time is present, so the ticking run time recomputes nothing.
    Derived<bool> isStartProvider;

    // Without seed.
    Family<QueryTag, Notifier<QString>> queryProvider;
    Family<LoadingTag, Loading> loadingProvider;
    // Selected items of one editing screen, by their text (ids cross into QML as text).
    Family<QString, Notifier<QSet<QString>, IdentityChange>> selectedItemsProvider;
    Family<QString, Notifier<std::optional<QString>>> selectedItemProvider;
    Family<QString, Notifier<bool>> isUpdatingProvider;
    NetworkDetection networkDetectionProvider;
    AirportProxySwitching airportProxySwitchingProvider;
};

// One override per seeded notifier, in the order of the notifiers above; each makes the matching
// AppState field the notifier's first value.
Overrides buildAppStateOverrides(const AppState& appState);

} // namespace nelmo
