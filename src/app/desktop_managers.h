#pragma once

// The desktop around the running application, each part following the state container: the system
// proxy (switched off once at start, then pointed at the core while it runs with the setting on), the
// tray icon and menu, the global hotkeys and start at login; and the TUN rights the core may need,
// granted with the administrator password the window asks for (shown first when hidden).

#include "app/administrator_password_prompt.h"
#include "desktop/auto_launch.h"
#include "desktop/command_runner.h"
#include "desktop/core_rights.h"
#include "desktop/global_hotkeys.h"
#include "desktop/key_grabber.h"
#include "desktop/proxy_manager.h"
#include "desktop/system_proxy.h"
#include "desktop/tray_presenter.h"
#include "state/provider.h"

namespace nelmo {

class AppController;
class Store;
class WindowControl;

class DesktopManagers final {
public:
    // Starts following at once; `store`, `controller` and `window` must outlive this object, which is
    // the controller's TUN authoriser while it lives.
    DesktopManagers(Store& store, AppController& controller, WindowControl& window);
    ~DesktopManagers();
    DesktopManagers(const DesktopManagers&) = delete;
    DesktopManagers& operator=(const DesktopManagers&) = delete;

    // The exit's clean-ups, which it runs side by side.
    QCoro::Task<void> switchSystemProxyOff();
    void removeTray();

private:
    void onTrayAction(TrayAction action);
    void onHotAction(HotAction action);
    static void logRefused(const QList<HotKeyAction>& refused);

    AppController& m_controller;
    WindowControl& m_window;
    ProcessCommandRunner m_runner;
    SystemProxy m_systemProxy;
    ProxyManager m_proxyManager;
    TrayPresenter m_tray;
    XcbKeyGrabber m_grabber;
    GlobalHotkeys m_hotkeys;
    AutoLaunch m_autoLaunch;
    AdministratorPasswordPrompt m_passwordPrompt;
    CoreRightsGrant m_rights;
    Subscription m_proxyState;
    Subscription m_trayState;
    Subscription m_hotkeyBindings;
    Subscription m_autoLaunchSetting;
};

} // namespace nelmo
