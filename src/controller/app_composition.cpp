/*
 * Wires the control layer by constructing its members in declaration order: the store comes early,
 * seeded with the overrides, and the members after it work on the store or its providers. State
 * changes then flow from those providers through the core manager and the listeners to controller
 * operations, which do nothing until the controller is attached. Two watches opened at the end of
 * the constructor keep the HTTP route in step. `attach` hooks the request client and the log
 * printer, both shared by the whole process, to the controller, and the destructor unhooks them.
 */
#include "controller/app_composition.h"

#include "common/common_print.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "net/nelmo_http_overrides.h"
#include "net/request.h"
#include "state/derived.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"

namespace nelmo {

namespace {

Overrides storeOverrides(const AppState& firstState, const Config& config) {
    Overrides overrides = buildAppStateOverrides(firstState);
    overrides.append(buildConfigOverrides(config));
    return overrides;
}

// The controller's operations need its state access: before it is attached nothing has been set up or
// initialised, so there is nothing to keep in step yet.
std::function<void()> whenAttached(AppController& controller, void (AppController::*operation)()) {
    // The check runs at each call, not when the callback is built: the constructor creates these
    // callbacks before `attach`, and the same ones take effect afterwards. The controller is
    // captured by reference and must outlive them.
    return [&controller, operation] {
        if (controller.isAttached()) {
            (controller.*operation)();
        }
    };
}

void showStatusMessage(const QString& text) {
    globalState().showNotifier(text);
}

} // namespace

// `database` stays empty here, which makes the composition fall back to Database::instance() for
// its own reads, looked up at each use rather than at construction.
StoreServices applicationStoreServices() {
    return StoreServices{.checkIp =
                             [](std::shared_ptr<CancelToken> cancel) {
                                 return Request::instance().checkIp(std::move(cancel));
                             },
                         .database = {},
                         .showMessage = showStatusMessage};
}

// Member order matters: `services.database` is copied before `services` is moved into the store,
// and the later initialisers read `m_links` because `links` has already been moved from.
AppComposition::AppComposition(const AppState& firstState, const Config& config, StoreServices services,
                               AppLinks links)
    : m_links(std::move(links))
    , m_database(services.database ? services.database : []() -> Database& { return Database::instance(); })
    , m_store(std::move(services), storeOverrides(firstState, config))
    , m_stateAccess(m_store)
    , m_profilesHost(m_store, m_links.controller.profileFiles(), m_links.core, m_links.controller)
    , m_profiles(m_profilesHost, AppPath::instance())
    , m_autoUpdate([this] { return m_profiles.autoUpdateProfiles(); })
    , m_autosave(m_store.configProvider, m_links.saveConfig)
    , m_coreManager(
          m_store, m_links.core,
          CoreManagerWatched{m_store.currentProfileIdProvider, m_store.currentSetupStateProvider,
                             m_store.updateParamsProvider, m_store.appSettingProvider},
          CoreManagerActions{
              .fullSetup = whenAttached(m_links.controller, &AppController::fullSetup),
              .updateConfigDebounce = whenAttached(m_links.controller, &AppController::updateConfigDebounce),
              .updateGroupsDebounce = whenAttached(m_links.controller, &AppController::updateGroupsDebounce),
              .isForeground = m_links.isForeground,
              .showNotifier = showStatusMessage},
          m_links.events)
    , m_stateListeners(
          AppStateWatched{m_store.checkIpProvider, m_store.needUpdateGroupsProvider},
          AppStateActions{.startIpCheck = [this] { m_store.networkDetectionProvider.startCheck(); },
                          .updateGroupsDebounce =
                              whenAttached(m_links.controller, &AppController::updateGroupsDebounce)}) {
    m_isStartWatch = m_store.isStartProvider.listen([this](bool) { updateHttpRoute(); }, true);
    // Watching only the selected port keeps other patch edits from touching the route. Both
    // watches ignore their argument, since updateHttpRoute reads the two values afresh from the
    // store.
    m_mixedPortWatch = listenSelect(
        m_store.patchClashConfigProvider, [](const ClashConfig& patch) { return patch.mixedPort; },
        [this](int) { updateHttpRoute(); });
}

AppComposition::~AppComposition() {
    // The flags limit the clean-up to hooks this composition set itself; one that was never
    // attached leaves the shared objects as they are.
    if (m_logSinkAttached) {
        commonPrint().attach({});
    }
    if (m_userAgentAttached) {
        Request::instance().setUserAgentSource({});
    }
}

QCoro::Task<void> AppComposition::loadStoredProfiles() {
    auto reading = m_database().profilesDao().all().get();
    // The list is replaced only after the read has finished, so a failed read throws here and
    // leaves the store's profiles unchanged.
    const QList<Profile> profiles = co_await reading;
    m_store.profilesProvider.setAndReorder(profiles);
}

QCoro::Task<void> AppComposition::attach(QObject* context) {
    auto attaching = m_links.controller.attach(context, ControllerState::of(m_stateAccess));
    // Awaited before any hook is set: if the controller is already attached, the error leaves here
    // with both flags false and no automatic update started.
    co_await attaching;
    // Downloads ask the controller at each request: the user's global User-Agent when set and not
    // blank, else the application's own.
    Request::instance().setUserAgentSource([&controller = m_links.controller] { return controller.ua(); });
    m_userAgentAttached = true;
    // From now on the application's own log lines also join the in-app log list.
    commonPrint().attach([&controller = m_links.controller](const QString& line, LogLevel logLevel) {
        controller.addLog(Log::app(line, logLevel));
    });
    m_logSinkAttached = true;
    m_autoUpdate.start();
}

void AppComposition::updateHttpRoute() {
    NelmoHttpOverrides::update(m_store.isStartProvider.value(),
                               m_store.patchClashConfigProvider.value().mixedPort);
}

} // namespace nelmo
