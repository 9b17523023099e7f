/*
 * Sets up the store's run-only state and the list that seeds it at start. The constructor gives
 * the notifiers first values from a default AppState and wires the derived layout values: the view
 * size feeds the width, the width the mode, and the mode the mobile flag. buildAppStateOverrides
 * then pairs the seeded notifiers with fields of the start-up AppState. Those pairs do nothing
 * until the store's constructor applies them, which has to happen before a value is read.
 */
#include "state/runtime_state.h"

#include "state/seeding.h"
#include "state/store.h"

#include <cmath>

namespace nelmo {

namespace {

// Makes a family whose members share one build function. The key only tells members apart and
// never reaches build, so each new member starts from the same value.
template <class Member>
Family<QString, Member> autoDisposeFamily(const QString& name,
                                          std::function<typename Member::ValueType()> build) {
    return Family<QString, Member>(name, [build](const QString&, QString memberName) {
        return std::make_unique<Member>(std::move(memberName), build, Lifetime::autoDispose);
    });
}

} // namespace

// The limits are tested from narrow to wide and belong to the narrower mode: 600 gives mobile,
// 600.5 and 840 give laptop, 841 gives desktop.
ViewMode viewModeOf(double viewWidth) {
    if (viewWidth <= 600) {
        return ViewMode::mobile;
    }
    if (viewWidth <= 840) {
        return ViewMode::laptop;
    }
    // NaN ends here because both comparisons above are false for it; tests written with > in the
    // opposite order would make it mobile.
    return ViewMode::desktop;
}

// Members are initialised in the order the class declares them. networkDetectionProvider is handed
// initProvider and isStartProvider, so it must stay declared after both. The mode is chosen from
// the full view width, not from the content width: a view 1000 wide with a side width of 200 has a
// content width of 800 but is desktop.
RuntimeState::RuntimeState(CheckIp checkIp)
    : initProvider(QStringLiteral("initProvider"), firstValue(AppState().isInit))
    , backBlockProvider(QStringLiteral("backBlockProvider"), firstValue(AppState().backBlock))
    , currentPageLabelProvider(QStringLiteral("currentPageLabelProvider"), firstValue(AppState().pageLabel))
    , packagesProvider(QStringLiteral("packagesProvider"), firstValue(AppState().packages))
    , sortNumProvider(QStringLiteral("sortNumProvider"))
    , viewSizeProvider(QStringLiteral("viewSizeProvider"), firstValue(AppState().viewSize))
    , sideWidthProvider(QStringLiteral("sideWidthProvider"), firstValue(AppState().sideWidth))
    , delayDataSourceProvider(QStringLiteral("delayDataSourceProvider"))
    , groupsProvider(QStringLiteral("groupsProvider"), firstValue(AppState().groups))
    , checkIpNumProvider(QStringLiteral("checkIpNumProvider"), firstValue(AppState().checkIpNum))
    , systemBrightnessProvider(QStringLiteral("systemBrightnessProvider"), firstValue(AppState().brightness))
    , runTimeProvider(QStringLiteral("runTimeProvider"), firstValue(AppState().runTime))
    , providersProvider(QStringLiteral("providersProvider"))
    , localIpProvider(QStringLiteral("localIpProvider"), firstValue(AppState().localIp))
    , requestsProvider(QStringLiteral("requestsProvider"))
    , versionProvider(QStringLiteral("versionProvider"), firstValue(AppState().version))
    , logsProvider(QStringLiteral("logsProvider"))
    , trafficsProvider(QStringLiteral("trafficsProvider"))
    , totalTrafficProvider(QStringLiteral("totalTrafficProvider"), firstValue(AppState().totalTraffic))
    , realTunEnableProvider(QStringLiteral("realTunEnableProvider"), firstValue(AppState().realTunEnable))
    , systemUiOverlayStyleStateProvider(QStringLiteral("systemUiOverlayStyleStateProvider"),
                                        firstValue(AppState().systemUiOverlayStyle))
    , coreStatusProvider(QStringLiteral("coreStatusProvider"), firstValue(AppState().coreStatus))
    , viewWidthProvider(QStringLiteral("viewWidthProvider"),
                        [this](Ref& ref) { return ref.watch(viewSizeProvider).width; })
    , viewModeProvider(QStringLiteral("viewModeProvider"),
                       [this](Ref& ref) { return viewModeOf(ref.watch(viewWidthProvider)); })
    , isMobileViewProvider(QStringLiteral("isMobileViewProvider"),
                           [this](Ref& ref) { return ref.watch(viewModeProvider) == ViewMode::mobile; })
    , contentWidthProvider(
          QStringLiteral("contentWidthProvider"),
          [this](Ref& ref) { return ref.watch(viewWidthProvider) - ref.watch(sideWidthProvider); },
          Lifetime::autoDispose)
    , isStartProvider(
          QStringLiteral("isStartProvider"),
          [this](Ref& ref) {
              // Presence counts, not the number: from 1000 to 2000 the selection stays true and
              // the reader is left alone, while from absent to 0 it turns from false to true.
              return ref.select(runTimeProvider,
                                [](const std::optional<qint64>& runTime) { return runTime.has_value(); });
          },
          Lifetime::autoDispose)
    , queryProvider(QStringLiteral("queryProvider"),
                    [](const QueryTag&, QString memberName) {
                        // autoDisposeFamily cannot build this one because its key type is fixed to
                        // QString; the lifetime is therefore passed to the notifier here.
                        return std::make_unique<Notifier<QString>>(
                            std::move(memberName), firstValue(QString()), Lifetime::autoDispose);
                    })
    , loadingProvider(QStringLiteral("loadingProvider"),
                      [](const LoadingTag&, QString memberName) {
                          return std::make_unique<Loading>(std::move(memberName));
                      })
    , selectedItemsProvider(autoDisposeFamily<Notifier<QSet<QString>, IdentityChange>>(
          QStringLiteral("selectedItemsProvider"), firstValue(QSet<QString>())))
    , selectedItemProvider(autoDisposeFamily<Notifier<std::optional<QString>>>(
          QStringLiteral("selectedItemProvider"), firstValue(std::optional<QString>())))
    , isUpdatingProvider(
          autoDisposeFamily<Notifier<bool>>(QStringLiteral("isUpdatingProvider"), firstValue(false)))
    , networkDetectionProvider(QStringLiteral("networkDetectionProvider"), initProvider, isStartProvider,
                               std::move(checkIp))
    , airportProxySwitchingProvider(QStringLiteral("airportProxySwitchingProvider")) {}

// Each seeding call copies its field into the override, so appState need not outlive this call.
// The member pointers name RuntimeState members, which the store inherits.
Overrides buildAppStateOverrides(const AppState& appState) {
    using R = RuntimeState;
    // Nothing ties the quoted name to the member pointer, so a rename has to touch both. Derived
    // values have no entry because they follow from the seeded ones, as viewWidthProvider does
    // from viewSizeProvider.
    return {
        seeding("initProvider", &R::initProvider, appState.isInit),
        seeding("backBlockProvider", &R::backBlockProvider, appState.backBlock),
        seeding("currentPageLabelProvider", &R::currentPageLabelProvider, appState.pageLabel),
        seeding("packagesProvider", &R::packagesProvider, appState.packages),
        seeding("sortNumProvider", &R::sortNumProvider, appState.sortNum),
        seeding("viewSizeProvider", &R::viewSizeProvider, appState.viewSize),
        seeding("sideWidthProvider", &R::sideWidthProvider, appState.sideWidth),
        seeding("delayDataSourceProvider", &R::delayDataSourceProvider, appState.delayMap),
        seeding("groupsProvider", &R::groupsProvider, appState.groups),
        seeding("checkIpNumProvider", &R::checkIpNumProvider, appState.checkIpNum),
        seeding("systemBrightnessProvider", &R::systemBrightnessProvider, appState.brightness),
        seeding("runTimeProvider", &R::runTimeProvider, appState.runTime),
        seeding("providersProvider", &R::providersProvider, appState.providers),
        seeding("localIpProvider", &R::localIpProvider, appState.localIp),
        seeding("requestsProvider", &R::requestsProvider, appState.requests),
        seeding("versionProvider", &R::versionProvider, appState.version),
        seeding("logsProvider", &R::logsProvider, appState.logs),
        seeding("trafficsProvider", &R::trafficsProvider, appState.traffics),
        seeding("totalTrafficProvider", &R::totalTrafficProvider, appState.totalTraffic),
        seeding("realTunEnableProvider", &R::realTunEnableProvider, appState.realTunEnable),
        seeding("systemUiOverlayStyleStateProvider", &R::systemUiOverlayStyleStateProvider,
                appState.systemUiOverlayStyle),
        seeding("coreStatusProvider", &R::coreStatusProvider, appState.coreStatus),
    };
}

} // namespace nelmo
