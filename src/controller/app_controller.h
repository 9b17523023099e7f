#pragma once

// The application controller. It holds the root view, in which dialogs and messages are shown, and the
// access to the state container; its operations are grouped by concern, one source file per group
// (setup_controller_ext.cpp, ...). One instance per process, reached through appController(). Each
// screen receives only its own interface (ProxiesActions, AirportActions, SettingsActions, ...).

#include "common/json.h"
#include "common/timer_source.h"
#include "controller/airport_actions.h"
#include "controller/controller_state.h"
#include "controller/core_lifecycle.h"
#include "controller/dashboard_actions.h"
#include "controller/monitor_actions.h"
#include "controller/proxies_actions.h"
#include "controller/safe_run.h"
#include "controller/settings_actions.h"
#include "controller/setup_queue.h"
#include "controller/shell_actions.h"
#include "controller/state_access.h"
#include "models/clash_config.h"
#include "models/core/delay.h"
#include "models/core_facing_state.h"
#include "models/group.h"
#include "profile/profile_files.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace nelmo {

class CoreController;
class SystemHost;

class AppController : public ProxiesActions,
                      public AirportActions,
                      public ShellActions,
                      public MonitorActions,
                      public DashboardActions,
                      public SettingsActions,
                      private CoreLifecycleHost,
                      private CoreAuthorizer {
public:
    // `core` must outlive the controller.
    explicit AppController(CoreController& core);
    // Drops its pending debounced operations.
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Start-up, once, after the first frame: keeps the root view and the pieces of the state and counts
    // as attached. A second call fails at once and changes nothing.
    QCoro::Task<void> attach(QObject* context, ControllerState state);
    bool isAttached() const { return m_isAttached; }
    // The profile files, downloaded and checked through this controller's core.
    ProfileFiles& profileFiles() { return m_profileFiles; }

    // SetupControllerExt: the effective configuration of a profile.
    //
    // The effective configuration of the set-up state's profile with the given patch; an empty map
    // without a profile id. Fails when the core cannot read the profile or the script fails.
    QCoro::Task<json::object> getProfile(ClashConfig patch, SetupState setupState) override;
    // The effective configuration of a profile from its set-up state and the stored patch, for previews;
    // never fails: any failure gives an empty map.
    QCoro::Task<json::object> getProfileWithId(qint64 profileId);

    // SetupControllerExt: set-up and apply (setup_apply_controller_ext.cpp). Set-ups never overlap:
    // one runs and at most one waits, taking in every request made meanwhile.
    //
    // A set-up when the inputs changed since the last one (always when forced), then the groups and
    // providers. A failure is logged and shown as a status message, never thrown.
    QCoro::Task<void> applyProfile(bool force = false, std::function<void()> preloadInvoke = {},
                                   bool silence = false) override;
    void applyProfileDebounce(bool force = false);
    // An update from `before` left the current profile's content as it was: the last set-up, when built
    // from that content, counts for the new update time too.
    void keepAppliedContent(const Profile& before, const Profile& after);
    // Hands the free heap back once set-ups and group updates have been quiet for a while; never while a
    // set-up runs (its end asks again).
    void releaseHeapOnceQuiet();
    // Starts or stops the proxy. A start during the start sequence (`isInit`) is a forced apply that
    // begins the update loop as soon as the configuration has been sent; a later start restarts a
    // core whose link is down, else starts the listener and the loop and re-applies.
    QCoro::Task<void> updateStatus(bool isStart, bool isInit = false) override;
    // Starts the proxy when it is stopped, stops it when it runs.
    QCoro::Task<void> updateStart();
    // A profile switch: delays, logs and requests start again and the new profile is set up.
    void fullSetup();
    void updateConfigDebounce();
    void changeMode(Mode mode) override;
    // Points GLOBAL at the first Selector group that is not GLOBAL itself.
    void syncGlobalModeToMainSelector();
    void addCheckIp();
    // A public-IP check only when no address is known and no check is running (back in the foreground).
    void tryCheckIp();
    // An unforced applyProfile once the next frame is drawn: the profile-edit screens call it on closing.
    void autoApplyProfile();

    // ProxiesControllerExt: groups and proxy selection (proxies_controller_ext.cpp).
    //
    // Fetches, builds and stores the groups; never fails (an empty list on any failure).
    QCoro::Task<void> updateGroups() override;
    void updateGroupsDebounce();
    // changeProxy after 600 ms of quiet, then a debounced group refresh.
    void changeProxyDebounce(const QString& groupName, const QString& proxyName);
    // The user picked a proxy of a group: only Selector, URLTest and Fallback groups can be changed
    // (others show a notice). Picking the pinned proxy of a group the core chooses for removes the pin.
    // The choice is stored, the core told after the debounce, and the dashboard shown.
    QCoro::Task<void> selectProxy(QString groupName, GroupType groupType, QString proxyName) override;
    QCoro::Task<void> updateCurrentSelectedMap(QString groupName, QString proxyName);
    QCoro::Task<void> updateCurrentGroupName(QString groupName) override;
    QCoro::Task<void> updateCurrentUnfoldSet(OrderedSet<QString> unfoldSet) override;
    // The core's delay test of one node under the URL.
    QCoro::Task<Delay> getDelay(QString testUrl, QString proxyName) override;
    // Records one delay result.
    void setDelay(const Delay& delay) override;
    // Bumps the sort counter, which sorts the groups again; gives the counter's value before the bump.
    int addSortNum() override;

    // StateControllerExt: reads of the state container at the moment of the call
    // (state_controller_ext.cpp).
    //
    // Whether the proxy runs.
    bool isStart() const override;
    std::optional<Profile> currentProfile() const override;
    QList<Group> groups() const override;
    // The patch's global User-Agent when it is not blank (trimmed), else the application's own.
    QString ua() const;
    // The group open in the proxies view of the current profile; none without a profile.
    std::optional<QString> getCurrentGroupName() const override;
    // The URL trimmed when it is not blank, else the test URL of the settings.
    QString getRealTestUrl(const std::optional<QString>& url) const override;

    // CoreControllerExt: the core's life (core_controller_ext.cpp).
    QCoro::Task<void> connectCore();
    QCoro::Task<void> initCore();
    QCoro::Task<void> restartCore(bool start = false);
    // Who grants the core its TUN rights; without one, TUN stays off when it would need new rights.
    void setCoreAuthorizer(CoreAuthorizer* authorizer) { m_authorizer = authorizer; }

    // The window, the exit and the platform for the system and start-up operations; set by start-up
    // before attaching.
    void setSystemHost(SystemHost* host) { m_systemHost = host; }

    // InitControllerExt: the start sequence, after attaching (init_controller_ext.cpp).
    //
    // Shows the window (hidden with `silentLaunch`), offers to delete a preferences file that could not
    // be read (and quits), connects and initialises the core, starts the proxy (`autoRun`) or applies
    // the current profile, then marks the application initialised. A failing step ends the sequence
    // there with its error; the mark stays unset.
    QCoro::Task<void> init();

    // SystemControllerExt: the process, the window and the platform (system_controller_ext.cpp).
    //
    // The orderly exit; the process ends.
    QCoro::Task<void> handleExit();
    // A close or back request at the top level: nothing while blocked; with `minimizeOnExit` the
    // configuration is saved at once and the window hidden (the application goes on in the tray);
    // otherwise the exit.
    QCoro::Task<void> handleBackOrExit() override;
    void updateAutoLaunch();
    void updateSystemProxy();
    // Turns TUN on or off in the patch, every other TUN field kept.
    void updateTun();
    // Hides a shown window, shows a hidden one; nothing without a window.
    void updateVisible();
    // Records the view size after the next frame, so that nothing changes while the interface is built.
    void updateViewSize(Size size) override;
    // Records the platform's brightness after the next frame.
    void updateBrightness();
    // The local address: none at once, then, 300 ms later (a network change has settled), the machine's.
    QCoro::Task<void> updateLocalIp();

    // StoreControllerExt: stored data (system_controller_ext.cpp).
    //
    // Deletes all stored data (preferences, the database, the panel session token, everything under
    // profiles/, scripts/ and config.yaml through the core), then exits. A failing step ends it there
    // with its error.
    QCoro::Task<void> handleClear() override;
    // Saves the configuration of the moment 600 ms after the last call of a burst.
    void savePreferencesDebounce();

    // BackBlockControllExt: while blocked (a blocking view is on the screen), a back or close request
    // does nothing.
    void backBlock();
    void unBackBlock();

    // BackupControllerExt: store pruning (backup_controller_ext.cpp).
    //
    // Has the core delete every file under the home folder that no stored profile or script owns (the
    // stored script list read first); fails with the core's first complaint.
    QCoro::Task<void> shakingStore() override;

    // LogsControllerExt: the in-app log list (logs_controller_ext.cpp).
    //
    // Appends a line of the application's own log; screens show it with the list's next change.
    void addLog(const Log& log);
    // Lets the user save the log list to a file through the installed picker: true when saved, false
    // when the user cancelled.
    QCoro::Task<bool> exportLogs() override;

    // CommonControllerExt: the update loop's tasks and the one-line operations of tray, hotkeys and
    // screens (common_controller_ext.cpp).
    //
    // The run time: milliseconds since the start, or none while stopped.
    void updateRunTime();
    // The current and the total traffic from the core, counting only proxied traffic when so set.
    QCoro::Task<void> updateTraffic();
    // The outbound mode's successor in the cycle rule, global, direct, rule.
    void updateMode();
    void toPage(PageLabel label) override;

    // safeRun with the busy indicator of `tag` on while the operation runs (at least a second); by
    // default a failure shows as a message dialog.
    template <class T>
    QCoro::Task<RunResult<T>> loadingRun(std::function<QCoro::Task<T>()> operation,
                                         std::optional<LoadingTag> tag, bool silence = false,
                                         std::optional<QString> title = std::nullopt) {
        std::function<void()> onStart;
        std::function<void()> onEnd;
        if (tag) {
            onStart = [this, tag] { viewAccess().startLoading(*tag); };
            onEnd = [this, tag] { viewAccess().stopLoading(*tag); };
        }
        auto running = safeRun<T>(feedback(), std::move(operation), silence, std::move(title),
                                  std::move(onStart), std::move(onEnd));
        co_return co_await running;
    }

private:
    // The pieces of the state; each throws when the controller was not attached to it.
    SettingsAccess& settingsAccess() const;
    CoreRunAccess& coreRunAccess() const;
    ProfilesAccess& profilesAccess() const;
    GroupsAccess& groupsAccess() const;
    RunRecordsAccess& runRecordsAccess() const;
    ViewAccess& viewAccess() const;
    // The system host; throws when start-up has not set one.
    SystemHost& host() const;
    // InitControllerExt: a preferences file that could not be read is offered for deletion; the
    // application then quits either way.
    QCoro::Task<void> handleFailedPreference();
    // The first start or apply of the start sequence.
    QCoro::Task<void> initStatus();
    // Where the failures of its runs are told: the global state's.
    static UserFeedback& feedback();
    // Whether the current profile's set-up inputs differ from those of the last set-up.
    QCoro::Task<bool> needSetup();
    // Sends the live settings to the core; a failure becomes a status message.
    QCoro::Task<void> pushUpdateConfigToCore();
    void resetConnectionsAfterRoutingChange();
    QCoro::Task<void> changeProxy(QString groupName, QString proxyName);
    QCoro::Task<void> updateProviders();
    QCoro::Task<bool> tryStartCore();

    // The set-up proper: config.yaml written and loaded by the core.
    QCoro::Task<void> setupConfig(std::function<void()> preloadInvoke);
    QCoro::Task<void> changeProxyThenRefresh(QString groupName, QString proxyName);
    // The direct push of a mode change, after the current work.
    QCoro::Task<void> pushModeChange();
    // One applyProfile run of the set-up queue.
    QCoro::Task<void> runApplyProfile(SetupRequest request);
    // The set-up, then the groups and providers from the core.
    QCoro::Task<void> setupThenRefresh(std::function<void()> preloadInvoke);
    // The live settings to the core; a non-empty reply is thrown.
    QCoro::Task<void> sendUpdateConfig();
    void showNotifier(const QString& text) override;

    // CoreLifecycleHost
    void setCoreStatus(CoreStatus status) override;
    bool realTunEnable() const override;
    void setRealTunEnable(bool enable) override;
    void turnTunSwitchOff() override;
    int version() const override;
    QCoro::Task<void> startWithInit() override;
    QCoro::Task<void> applyProfileForced() override;
    QCoro::Task<void> setupIdle() override;
    // CoreAuthorizer: the one set, else refused.
    QCoro::Task<AuthorizeCode> authorizeCore() override;

    CoreController& m_core;
    QPointer<QObject> m_context;
    CoreAuthorizer* m_authorizer = nullptr;
    SystemHost* m_systemHost = nullptr;
    CoreLifecycle m_lifecycle;
    // A profile's file, downloaded again by a set-up that finds it missing; checked by this controller's
    // core.
    ProfileFiles m_profileFiles;
    SetupQueue m_setups;
    ControllerState m_state;
    bool m_isAttached = false;
    // Owns what the controller leaves for after the next frame: destroyed with the controller, it
    // drops those callbacks instead of letting them reach a controller that is gone.
    QObject m_laterOwner;
    // The pending release of the free heap after the last set-up or group update.
    TimerId m_heapRelease = 0;
    int m_setupsRunning = 0;
};

AppController& appController();

} // namespace nelmo
