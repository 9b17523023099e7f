// SetupControllerExt: deciding when the core needs a new configuration, building and writing it,
// having the core load it, pushing live settings and switching the outbound mode.

#include "common/common_print.h"
#include "common/debouncer.h"
#include "common/heap_trim.h"
#include "common/timer_source.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "core/controller/core_controller.h"
#include "desktop/render.h"
#include "profile/make_real_profile.h"
#include "state/derived/proxies_view.h"
#include "state/derived/setup_state_ext.h"
#include "storage/app_path.h"

#include <QScopeGuard>
#include <stdexcept>

namespace nelmo {

namespace {

const QString kGlobal = QStringLiteral("GLOBAL");

// How long set-ups and group updates must have been quiet before the memory they freed is handed back.
constexpr std::chrono::milliseconds kHeapReleaseQuiet{2000};

std::optional<qint64> currentProfileId(const ProfilesAccess& profiles) {
    const auto profile = profiles.currentProfile();
    return profile ? std::optional<qint64>(profile->id) : std::nullopt;
}

} // namespace

QCoro::Task<void> AppController::setupConfig(std::function<void()> preloadInvoke) {
    commonPrint().log(QStringLiteral("setup ===>"));
    if (const std::optional<Profile> profile = profilesAccess().currentProfile()) {
        // A profile whose file is gone (removed by hand, or a failed first download) is fetched again;
        // a failed download fails the set-up.
        auto downloading = m_profileFiles.checkAndUpdateAndCopy(*profile);
        if (const std::optional<Profile> downloaded = co_await downloading) {
            auto storing = profilesAccess().putProfile(*downloaded);
            co_await storing;
        }
    }
    const std::optional<qint64> profileId = currentProfileId(profilesAccess());
    ClashConfig patch = settingsAccess().patchClashConfig();
    auto asking = m_lifecycle.requestAdmin(patch.tun.enable, true);
    const Result<bool> admin = co_await asking;
    if (!admin.isSuccess()) {
        // The core was restarted with its new rights; the set-up queued by the restart takes over.
        co_return;
    }
    patch.tun.enable = coreRunAccess().realTunEnable();
    auto reading = settingsAccess().setupState(profileId);
    SetupState setupState = co_await reading;
    // Recorded before anything is built: a set-up that fails still counts as applied.
    globalState().lastSetupState = setupState;
    json::object config;
    if (profileId) {
        auto building = getProfile(std::move(patch), std::move(setupState));
        config = co_await building;
    }
    auto writing = writeYamlFileTask(json::value(std::move(config)), AppPath::instance().configFilePath());
    co_await writing;
    // The effective configuration, tens of megabytes as a tree with a large profile, is freed once written.
    // The core then takes seconds to load the file: the memory goes back meanwhile, not after the set-up,
    // also within a burst of set-ups (taking the pages again costs milliseconds against those seconds).
    releaseFreeHeap();
    const SetupParams params = settingsAccess().setupParams();
    auto loading = m_core.setupConfig(params, std::move(preloadInvoke));
    const QString failure = co_await loading;
    if (!failure.isEmpty()) {
        throw std::runtime_error(failure.toStdString());
    }
    addCheckIp();
}

QCoro::Task<void> AppController::applyProfile(bool force, std::function<void()> preloadInvoke, bool silence) {
    auto queued = m_setups.submit(SetupRequest{force, std::move(preloadInvoke), silence});
    co_await queued;
}

QCoro::Task<void> AppController::runApplyProfile(SetupRequest request) {
    if (!request.force) {
        auto asking = needSetup();
        if (!co_await asking) {
            co_return;
        }
    }
    // What a set-up frees after writing the configuration (the core's report, the groups built from it)
    // goes back to the system once set-ups have been quiet for a while: a burst of them reuses it instead
    // of taking it from the system again each time.
    timerSource().cancel(m_heapRelease);
    {
        ++m_setupsRunning;
        const auto done = qScopeGuard([this] { --m_setupsRunning; });
        // A failure is logged and shown as a status message; the groups and providers then stay as they
        // are.
        const std::optional<LoadingTag> tag =
            request.silence ? std::nullopt : std::optional(LoadingTag::proxies);
        auto running = loadingRun<void>(
            [this, invoke = std::move(request.preloadInvoke)] { return setupThenRefresh(invoke); }, tag,
            true);
        co_await running;
    }
    releaseHeapOnceQuiet();
}

void AppController::releaseHeapOnceQuiet() {
    if (m_setupsRunning > 0) {
        return;
    }
    timerSource().cancel(m_heapRelease);
    m_heapRelease = timerSource().start(kHeapReleaseQuiet, [] { releaseIdleMemory(); });
}

QCoro::Task<void> AppController::setupThenRefresh(std::function<void()> preloadInvoke) {
    auto settingUp = setupConfig(std::move(preloadInvoke));
    co_await settingUp;
    auto refreshing = updateGroups();
    co_await refreshing;
    auto providers = updateProviders();
    co_await providers;
}

namespace {

QCoro::Task<void> done() {
    co_return;
}

} // namespace

QCoro::Task<void> AppController::updateStatus(bool isStart, bool isInit) {
    GlobalState& global = globalState();
    // While the proxy runs: the run time, then the traffic figures, once a second.
    const QList<UpdateTask> tasks{[this] {
                                      updateRunTime();
                                      return done();
                                  },
                                  [this] { return updateTraffic(); }};
    if (!isStart) {
        auto stopping = global.handleStop(m_core);
        co_await stopping;
        m_core.resetTraffic();
        runRecordsAccess().clearTraffics();
        runRecordsAccess().setTotalTraffic(Traffic{});
        runRecordsAccess().setRunTime(std::nullopt);
        coreRunAccess().addCheckIp();
        co_return;
    }
    if (isInit) {
        global.needInitStatus = false;
        auto applying = applyProfile(true, [this, tasks] {
            runDetached(globalState().handleStart(m_core, tasks), QStringLiteral("handleStart"));
        });
        co_await applying;
        co_return;
    }
    auto trying = tryStartCore();
    if (co_await trying || !coreRunAccess().isInit()) {
        // A restarted core has already run the start above; before initialisation nothing starts.
        co_return;
    }
    auto starting = global.handleStart(m_core, tasks);
    co_await starting;
    applyProfileDebounce(true);
}

QCoro::Task<void> AppController::updateStart() {
    auto updating = updateStatus(!coreRunAccess().isStart());
    co_await updating;
}

void AppController::applyProfileDebounce(bool force) {
    debouncer().call(FunctionTag::applyProfile, [this, force] { applyProfile(force, {}, true); });
}

void AppController::keepAppliedContent(const Profile& before, const Profile& after) {
    std::optional<SetupState>& last = globalState().lastSetupState;
    if (last && last->profileId == after.id &&
        last->profileLastUpdateDate == SetupStateExt::updateMillis(before.lastUpdateDate)) {
        last->profileLastUpdateDate = SetupStateExt::updateMillis(after.lastUpdateDate);
    }
}

QCoro::Task<bool> AppController::needSetup() {
    const std::optional<qint64> profileId = currentProfileId(profilesAccess());
    if (!profileId) {
        co_return false;
    }
    auto reading = settingsAccess().setupState(profileId);
    const SetupState current = co_await reading;
    co_return SetupStateExt::needSetup(current, globalState().lastSetupState);
}

void AppController::fullSetup() {
    if (!coreRunAccess().isInit()) {
        return;
    }
    runRecordsAccess().resetRunRecords();
    applyProfile(true);
}

void AppController::updateConfigDebounce() {
    debouncer().call(FunctionTag::updateConfig, [this] { pushUpdateConfigToCore(); });
}

QCoro::Task<void> AppController::pushUpdateConfigToCore() {
    auto running = safeRun<void>(feedback(), [this] { return sendUpdateConfig(); });
    co_await running;
}

QCoro::Task<void> AppController::sendUpdateConfig() {
    UpdateParams params = settingsAccess().updateParams();
    auto asking = m_lifecycle.requestAdmin(params.tun.enable);
    const Result<bool> admin = co_await asking;
    if (!admin.isSuccess()) {
        co_return;
    }
    params.tun.enable = coreRunAccess().realTunEnable();
    auto sending = m_core.updateConfig(params);
    const QString failure = co_await sending;
    if (!failure.isEmpty()) {
        throw std::runtime_error(failure.toStdString());
    }
}

void AppController::changeMode(Mode mode) {
    ClashConfig patch = settingsAccess().patchClashConfig();
    patch.mode = mode;
    settingsAccess().setPatchClashConfig(patch);
    if (mode == Mode::global) {
        syncGlobalModeToMainSelector();
    }
    // One direct push carries the new mode; a debounced one that the change scheduled is dropped.
    debouncer().cancel(FunctionTag::updateConfig);
    timerSource().start(std::chrono::milliseconds(0), [this] { pushModeChange(); });
}

QCoro::Task<void> AppController::pushModeChange() {
    debouncer().cancel(FunctionTag::updateConfig);
    auto pushing = pushUpdateConfigToCore();
    co_await pushing;
    debouncer().cancel(FunctionTag::updateConfig);
    resetConnectionsAfterRoutingChange();
    addCheckIp();
}

void AppController::syncGlobalModeToMainSelector() {
    const auto apply = [this]() {
        // The main selector's name, or GLOBAL itself when there is none.
        const QString main = mainSelectorName(groupsAccess().groups());
        if (main == kGlobal) {
            return false;
        }
        updateCurrentGroupName(main);
        updateCurrentSelectedMap(kGlobal, main);
        changeProxyDebounce(kGlobal, main);
        return true;
    };
    if (!apply()) {
        // The groups may not be loaded yet: one more try after the next drawn frame.
        runAfterNextFrame(&m_laterOwner, [apply] { apply(); });
    }
}

void AppController::resetConnectionsAfterRoutingChange() {
    if (settingsAccess().appSetting().closeConnections) {
        m_core.closeConnections();
    } else {
        m_core.resetConnections();
    }
}

void AppController::addCheckIp() {
    coreRunAccess().addCheckIp();
}

void AppController::tryCheckIp() {
    const NetworkDetectionState detection = coreRunAccess().networkDetection();
    if (!detection.ipInfo && !detection.isLoading) {
        addCheckIp();
    }
}

void AppController::autoApplyProfile() {
    runAfterNextFrame(&m_laterOwner, [this] { applyProfile(); });
}

void AppController::showNotifier(const QString& text) {
    if (m_context) {
        globalState().showNotifier(text);
    }
}

} // namespace nelmo
