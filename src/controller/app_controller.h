#pragma once

// The application controller. It holds the root view, in which dialogs and messages are shown, and the
// access to the state container; its operations are grouped by concern, one source file per group
// (setup_controller_ext.cpp, ...). One instance per process, reached through appController().

#include "common/json.h"
#include "controller/core_lifecycle.h"
#include "controller/setup_queue.h"
#include "models/clash_config.h"
#include "models/core/delay.h"
#include "models/core_facing_state.h"
#include "models/group.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

namespace nelmo {

class CoreController;
class StateAccess;

class AppController : private CoreLifecycleHost, private CoreAuthorizer {
public:
    // `core` must outlive the controller.
    explicit AppController(CoreController& core);
    // Drops its pending debounced operations.
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Start-up, once, after the first frame: keeps the root view and the state access, runs the start
    // sequence, then counts as attached. A second call fails at once and changes nothing.
    QCoro::Task<void> attach(QObject* context, StateAccess& ref);
    bool isAttached() const { return m_isAttached; }

    // SetupControllerExt: the effective configuration of a profile.
    //
    // The effective configuration of the set-up state's profile with the given patch; an empty map
    // without a profile id. Fails when the core cannot read the profile or the script fails.
    QCoro::Task<json::object> getProfile(ClashConfig patch, SetupState setupState);
    // The effective configuration of a profile from its set-up state and the stored patch, for previews;
    // never fails: any failure gives an empty map.
    QCoro::Task<json::object> getProfileWithId(qint64 profileId);

    // SetupControllerExt: set-up and apply (setup_apply_controller_ext.cpp). Set-ups never overlap:
    // one runs and at most one waits, taking in every request made meanwhile.
    //
    // A set-up when the inputs changed since the last one (always when forced), then the groups and
    // providers. A failure is logged and shown as a status message, never thrown.
    QCoro::Task<void> applyProfile(bool force = false, std::function<void()> preloadInvoke = {},
                                   bool silence = false);
    void applyProfileDebounce(bool force = false);
    // Whether the current profile's set-up inputs differ from those of the last set-up.
    QCoro::Task<bool> needSetup();
    // A profile switch: delays, logs and requests start again and the new profile is set up.
    void fullSetup();
    void updateConfigDebounce();
    // Sends the live settings to the core; a failure becomes a status message.
    QCoro::Task<void> pushUpdateConfigToCore();
    void changeMode(Mode mode);
    // Points GLOBAL at the first Selector group that is not GLOBAL itself.
    void syncGlobalModeToMainSelector();
    void resetConnectionsAfterRoutingChange();
    void addCheckIp();

    // ProxiesControllerExt: groups and proxy selection (proxies_controller_ext.cpp).
    //
    // Fetches, builds and stores the groups; never fails (an empty list on any failure).
    QCoro::Task<void> updateGroups() override;
    void updateGroupsDebounce();
    QCoro::Task<void> changeProxy(QString groupName, QString proxyName);
    // changeProxy after 600 ms of quiet, then a debounced group refresh.
    void changeProxyDebounce(const QString& groupName, const QString& proxyName);
    QCoro::Task<void> updateCurrentSelectedMap(QString groupName, QString proxyName);
    QCoro::Task<void> updateCurrentGroupName(QString groupName);
    QCoro::Task<void> updateCurrentUnfoldSet(OrderedSet<QString> unfoldSet);
    QCoro::Task<void> updateProviders();

    // CoreControllerExt: the core's life (core_controller_ext.cpp).
    QCoro::Task<void> connectCore();
    QCoro::Task<void> initCore();
    QCoro::Task<void> restartCore(bool start = false);
    QCoro::Task<bool> tryStartCore();
    // Who grants the core its TUN rights; without one, TUN stays off when it would need new rights.
    void setCoreAuthorizer(CoreAuthorizer* authorizer) { m_authorizer = authorizer; }

    // Where status messages go (the status message queue of the interface); by default only logged.
    void setNotifier(std::function<void(const QString&)> notifier) { m_notifier = std::move(notifier); }

    // CommonControllerExt: the update loop's tasks and the one-line operations of tray, hotkeys and
    // screens (common_controller_ext.cpp).
    //
    // The run time: milliseconds since the start, or none while stopped.
    void updateRunTime();
    // The current and the total traffic from the core, counting only proxied traffic when so set.
    QCoro::Task<void> updateTraffic();
    // The outbound mode's successor in the cycle rule, global, direct, rule.
    void updateMode();
    void toPage(PageLabel label);

private:
    // The state access; throws when the controller is not attached yet.
    StateAccess& ref() const;

    // The set-up proper: config.yaml written and loaded by the core.
    QCoro::Task<void> setupConfig(std::function<void()> preloadInvoke);
    QCoro::Task<void> changeProxyThenRefresh(QString groupName, QString proxyName);
    // The direct push of a mode change, after the current work.
    QCoro::Task<void> pushModeChange();
    // One applyProfile run of the set-up queue.
    QCoro::Task<void> runApplyProfile(SetupRequest request);
    void showNotifier(const QString& text) override;
    // Logs a failure at warning level and shows it as a status message.
    void reportFailure(const std::exception& error);

    // CoreLifecycleHost
    void setCoreStatus(CoreStatus status) override;
    bool realTunEnable() const override;
    void setRealTunEnable(bool enable) override;
    bool isStart() const override;
    int version() const override;
    QCoro::Task<void> startWithInit() override;
    QCoro::Task<void> applyProfileForced() override;
    QCoro::Task<void> setupIdle() override;
    // CoreAuthorizer: the one set, else refused.
    QCoro::Task<AuthorizeCode> authorizeCore() override;

    CoreController& m_core;
    QPointer<QObject> m_context;
    CoreAuthorizer* m_authorizer = nullptr;
    CoreLifecycle m_lifecycle;
    SetupQueue m_setups;
    std::function<void(const QString&)> m_notifier;
    StateAccess* m_ref = nullptr;
    bool m_isAttached = false;
};

AppController& appController();

} // namespace nelmo
