#pragma once

// The application as it runs, put together once in main: before the first frame the first state, the
// stored configuration (through the migration, TUN off), the state container with the stored profiles,
// the language and the window at its place; after the first frame the controller attached and the start
// sequence; then the window's events, the desktop's lifecycle and connectivity, the terminate signals
// and later launches, until the orderly exit. A failure before the window shows the start-up error
// screen instead.

#include "app/sliced_incubation.h"
#include "common/unix_signal_notifier.h"
#include "controller/connectivity_handler.h"
#include "controller/exit_sequence.h"
#include "controller/profiles_screen_operations.h"
#include "controller/system_host.h"
#include "desktop/instance_activation.h"
#include "desktop/status_queue.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/airport/tickets/ticket_links.h"
#include "ui/editor/editor_links.h"
#include "ui/monitor/monitoring.h"
#include "ui/profiles/profile_screen_links.h"
#include "ui/proxies/proxies_screen.h"
#include "ui/settings/settings_links.h"
#include "ui/shell/shell.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

namespace nelmo {

class AirportWiring;
class AppComposition;
class AppController;
class AppWindow;
class ConnectivityMonitor;
class DesktopManagers;
class LifecycleManager;
class Render;
struct WindowProps;

class Application : public QObject, private SystemHost {
    Q_OBJECT
public:
    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    // Starts up once the event loop runs.
    void start();

private:
    QCoro::Task<void> run();
    QCoro::Task<void> resolvePanelBase();
    // Opens the window hidden at its place; throws when its interface cannot be made.
    void openWindow(const WindowProps& props);
    QCoro::Task<void> attachAndStart();
    // What waits for the first frame (or starts at once while the window stays hidden): the desktop and
    // the choice of the panel's address.
    void followFirstFrame();
    // The tray, hotkeys, system proxy, start at login, lifecycle and connectivity.
    void followDesktop();
    void followWindowEvents();
    // The kit's count of views that block back and close requests becomes the state's back block.
    void followBackBlocks();
    // The desktop's clean-ups of the exit, once its managers run.
    QCoro::Task<void> switchSystemProxyOff();
    QCoro::Task<void> removeTray();
    void showInitError(const QString& error, const QString& step);

    // SystemHost
    WindowControl* window() override;
    QCoro::Task<void> exit() override;
    Preferences& preferences() override;
    Database& database() override;
    Brightness brightness() const override;
    QString localIpAddress() const override;
    bool trayAvailable() const override;
    void forgetSession() override;

    AppController& m_controller;
    StatusQueue m_statusQueue;
    ExitSequence m_exit;
    ConnectivityHandler m_connectivityHandler;
    InstanceActivation m_activation;
    UnixSignalNotifier m_terminate;
    std::unique_ptr<AppComposition> m_composition;
    std::unique_ptr<ShellLinks> m_shellLinks;
    std::unique_ptr<AirportWiring> m_airport;
    std::unique_ptr<MonitorLinks> m_monitorLinks;
    std::unique_ptr<AirportScreenLinks> m_airportScreenLinks;
    std::unique_ptr<TicketLinks> m_ticketLinks;
    std::unique_ptr<ProxiesLinks> m_proxiesLinks;
    std::unique_ptr<ProfilesScreenOperations> m_profilesActions;
    std::unique_ptr<ProfileScreenLinks> m_profileScreenLinks;
    std::unique_ptr<EditorLinks> m_editorLinks;
    std::unique_ptr<SettingsLinks> m_settingsLinks;
    std::unique_ptr<Render> m_render;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<LifecycleManager> m_lifecycle;
    std::unique_ptr<ConnectivityMonitor> m_connectivity;
    std::unique_ptr<DesktopManagers> m_desktop;
    // The QML warnings of the moment, for the error screen when the window cannot be made.
    QStringList m_qmlWarnings;
    SlicedIncubation m_incubation;
    // Nearly last: its objects (the singletons over the state) go before what they show.
    QQmlApplicationEngine m_engine;
    // Last: the window goes first, before the engine that made it.
    std::unique_ptr<QQuickWindow> m_mainWindow;
};

} // namespace nelmo
