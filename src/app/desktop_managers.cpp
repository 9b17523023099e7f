/*
 * Joins the desktop to the application in both directions. Subscriptions carry the proxy, tray,
 * hotkey and start-at-login state out to the desktop objects, while tray clicks and hotkeys come
 * back as calls on the controller or the window. The constructor does all the wiring; the
 * destructor takes back what outside objects still hold, a pending start-at-login call and the
 * controller's pointer to the rights object.
 */
#include "app/desktop_managers.h"

#include "common/common_print.h"
#include "common/debouncer.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "desktop/hotkey_pause.h"
#include "desktop/render.h"
#include "desktop/window_control.h"
#include "state/derived.h"
#include "state/store.h"
#include "storage/app_path.h"

#include <QCoreApplication>
#include <QDir>

namespace nelmo {

// The order of the members in the header matters: the runner, the grabber and the password prompt
// are handed to members declared after them. The subscriptions come last, so they are destroyed
// before the parts their callbacks use.
DesktopManagers::DesktopManagers(Store& store, AppController& controller, WindowControl& window)
    : m_controller(controller)
    , m_window(window)
    , m_systemProxy(m_runner, AppPath::instance().desktopProxySavedPath())
    , m_proxyManager(m_systemProxy)
    , m_tray([this](TrayAction action) { onTrayAction(action); })
    , m_hotkeys(m_grabber, [this](HotAction action) { onHotAction(action); })
    , m_autoLaunch(userConfigHome(), QCoreApplication::applicationFilePath())
    , m_passwordPrompt(window)
    , m_rights(AppPath::instance().corePath(), m_passwordPrompt, m_runner,
               [](const QString& text) { globalState().showNotifier(text); }) {
    m_controller.setCoreAuthorizer(&m_rights);
    m_proxyState = store.proxyStateProvider.listen(
        [this](const ProxyState& state) { m_proxyManager.onProxyState(state); }, true);
    m_trayState =
        store.trayStateProvider.listen([this](const TrayState& state) { m_tray.update(state); }, true);
    m_hotkeyBindings = store.hotKeyActionsProvider.listen(
        [this](const QList<HotKeyAction>& bindings) { logRefused(m_hotkeys.setBindings(bindings)); }, true);
    HotkeyPause& pause = HotkeyPause::instance();
    // pausedChanged reports later changes only, so a pause already in force is applied here. The
    // grabber serves as the connection's context, as this class is no QObject.
    logRefused(m_hotkeys.setPaused(pause.paused()));
    QObject::connect(&pause, &HotkeyPause::pausedChanged, &m_grabber,
                     [this](bool paused) { logRefused(m_hotkeys.setPaused(paused)); });
    // The setting at start is applied at once; a change after 600 ms of quiet.
    m_autoLaunch.updateStatus(store.appSettingProvider.value().autoLaunch);
    // The value travels in the delayed call: on, then off 200 ms later, leads to one update, with
    // off.
    m_autoLaunchSetting = listenSelect(
        store.appSettingProvider, [](const AppSettingProps& setting) { return setting.autoLaunch; },
        [this](bool wanted) {
            debouncer().call(FunctionTag::autoLaunch, [this, wanted] { m_autoLaunch.updateStatus(wanted); });
        });
}

DesktopManagers::~DesktopManagers() {
    // The delayed call captures this object, so it must not run after the destructor.
    debouncer().cancel(FunctionTag::autoLaunch);
    m_controller.setCoreAuthorizer(nullptr);
}

QCoro::Task<void> DesktopManagers::switchSystemProxyOff() {
    // A named task, because GCC 12 destroys temporaries of a co_await expression twice.
    auto switching = m_systemProxy.turnOff();
    co_await switching;
}

void DesktopManagers::removeTray() {
    m_tray.destroy();
}

// Cases that break go on to wake the drawing below; show and none return before it.
void DesktopManagers::onTrayAction(TrayAction action) {
    switch (action) {
    case TrayAction::show:
        m_window.show();
        return;
    case TrayAction::toggleStart:
        runDetached(m_controller.updateStart(), QStringLiteral("updateStart"));
        break;
    case TrayAction::ruleMode:
        m_controller.changeMode(Mode::rule);
        break;
    case TrayAction::globalMode:
        m_controller.changeMode(Mode::global);
        break;
    case TrayAction::toggleTun:
        m_controller.updateTun();
        break;
    case TrayAction::toggleSystemProxy:
        m_controller.updateSystemProxy();
        break;
    case TrayAction::toggleAutoLaunch:
        m_controller.updateAutoLaunch();
        break;
    case TrayAction::quit:
        runDetached(m_controller.handleExit(), QStringLiteral("handleExit"));
        break;
    case TrayAction::none:
        return;
    }
    // The effect shows even while the window is hidden.
    if (Render* drawing = render()) {
        drawing->active();
    }
}

// An empty list logs nothing; each refused hotkey gets a warning of its own.
void DesktopManagers::logRefused(const QList<HotKeyAction>& refused) {
    for (const HotKeyAction& taken : refused) {
        commonPrint().log(QStringLiteral("hotkey not registered: ") + toText(taken), LogLevel::warning);
    }
}

// Mode names no target here, unlike the tray's two mode entries.
void DesktopManagers::onHotAction(HotAction action) {
    switch (action) {
    case HotAction::start:
        runDetached(m_controller.updateStart(), QStringLiteral("updateStart"));
        break;
    case HotAction::view:
        m_controller.updateVisible();
        break;
    case HotAction::mode:
        m_controller.updateMode();
        break;
    case HotAction::proxy:
        m_controller.updateSystemProxy();
        break;
    case HotAction::tun:
        m_controller.updateTun();
        break;
    }
}

} // namespace nelmo
