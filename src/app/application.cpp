/*
 * Carries the program from a bare event loop to a running window, and ends it again. start()
 * queues run(), which reads the configuration, builds the composition, loads the language and has
 * openWindow install the screens' links and make the window. attachAndStart then connects the
 * window's events and starts the controller, while the desktop's managers and the panel's address
 * wait for followFirstFrame. A failure inside run() leads to showInitError instead. The controller
 * reaches back through the host methods at the end, some of which can be called before the window
 * or the managers exist.
 */
#include "app/application.h"

#include "airport/panel_api.h"
#include "airport/web_link.h"
#include "app/airport_wiring.h"
#include "app/desktop_managers.h"
#include "app/lifecycle_manager.h"
#include "common/common_print.h"
#include "controller/app_composition.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/run_detached.h"
#include "core/controller/core_controller.h"
#include "core/event/core_event_manager.h"
#include "desktop/app_window.h"
#include "desktop/connectivity_monitor.h"
#include "desktop/platform_brightness.h"
#include "desktop/process_watchdog.h"
#include "desktop/render.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolver.h"
#include "l10n/localization.h"
#include "net/local_ip.h"
#include "net/nelmo_http_overrides.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/migration.h"
#include "storage/preferences.h"
#include "ui/kit/back_blocks.h"
#include "ui/kit/button_actions.h"
#include "ui/kit/kit_fonts.h"
#include "ui/kit/text_input_accessible.h"
#include "ui/shell/accessible_actions.h"
#include "ui/shell/accessible_tree_dump.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlError>
#include <QSystemTrayIcon>
#include <QTimer>
#include <csignal>

namespace nelmo {

namespace {

const QUrl mainWindowUrl(QStringLiteral("qrc:/qt/qml/Nelmo/Main.qml"));
const QUrl initErrorWindowUrl(QStringLiteral("qrc:/qt/qml/Nelmo/ui/startup/InitErrorWindow.qml"));

// The window's file is compiled first, then the icon font registered, then the window made. Compiling
// imports the style, which reads the desktop's fonts; a font added afterwards but once the window
// exists makes its first frame drop the font data of every text and lay them out again. Null (with
// the errors appended) when the window cannot be made.
std::unique_ptr<QQuickWindow> makeMainWindow(QQmlEngine& engine, QStringList& errors) {
    QQmlComponent component(&engine, mainWindowUrl);
    KitFonts::registerIconFont();
    std::unique_ptr<QObject> root(component.create());
    for (const QQmlError& error : component.errors()) {
        errors.append(error.toString());
    }
    // Checked before release(): a root of another type is still owned here and is deleted on
    // returning null.
    if (!qobject_cast<QQuickWindow*>(root.get())) {
        return nullptr;
    }
    return std::unique_ptr<QQuickWindow>(static_cast<QQuickWindow*>(root.release()));
}

} // namespace

// The exit steps run only when m_exit.run() does, by which time the window may or may not exist.
// The cleanups therefore go through methods that check for the desktop's managers, and endProcess
// checks m_window.
Application::Application(QObject* parent)
    : QObject(parent)
    , m_controller(appController())
    , m_exit(ExitSteps{
          .desktopCleanups = {[this] { return switchSystemProxyOff(); }, [this] { return removeTray(); }},
          .shutdownCore = [] { return CoreController::instance().destroy(); },
          .endProcess =
              [this](int exitCode) {
                  // Closed before the window, whose show() a request from a later launch would
                  // call.
                  m_activation.close();
                  if (m_window) {
                      m_window->close();
                  }
                  QCoreApplication::exit(exitCode);
              },
          .armWatchdog = armProcessWatchdog})
    , m_connectivityHandler(m_controller)
    , m_terminate({SIGTERM, SIGINT, SIGHUP}) {
    m_controller.setSystemHost(this);
    // Where the modules' qmldir files lie in the resources (a default import path only from Qt 6.5 on).
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Localization::attach(m_engine);
    // The desktop asks the application to end (log-out, kill): always the whole exit.
    connect(&m_terminate, &UnixSignalNotifier::received, this,
            [this] { runDetached(m_controller.handleExit(), QStringLiteral("handleExit")); });
    // Warnings are kept as well as logged: openWindow empties the list before making the window
    // and puts what has gathered since into its error text.
    connect(&m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            m_qmlWarnings.append(warning.toString());
            commonPrint().log(QStringLiteral("exception: ") + warning.toString() + QStringLiteral(" stack: "),
                              LogLevel::warning);
        }
    });
}

Application::~Application() {
    // The links and the renderer were installed as plain pointers to objects this class owns. They
    // are taken back while those objects still exist, since members are destroyed only after this
    // body. The airport wiring does the same in its own destructor.
    Shell::install(nullptr);
    Monitoring::install(nullptr);
    AirportScreenLinks::install(nullptr);
    TicketLinks::install(nullptr);
    ProxiesScreen::install(nullptr);
    ProfileScreenLinks::install(nullptr);
    EditorLinks::install(nullptr);
    SettingsLinks::install(nullptr);
    installRender(nullptr);
    // The controller outlives the application; nothing of it may reach back here.
    m_controller.setSystemHost(nullptr);
}

void Application::start() {
    // Queued, so the work begins only once the event loop runs. The returned task is dropped: a
    // QCoro task starts at once and runs on without its handle, so nobody would see an exception
    // that run() let out.
    QTimer::singleShot(0, this, [this] { run(); });
}

QCoro::Task<void> Application::run() {
    // Names the stage under way for the log and the error window. If the QML cannot be made, for
    // example, the log reads "init failed while opening the window: The window cannot be made: "
    // and then the QML messages.
    QString step;
    try {
        step = QStringLiteral("reading the stored configuration");
        globalState().isPre = false;
        AppState first;
        first.brightness = platformBrightness();
        auto loading = loadStartConfig(Migration::instance(), Database::instance(), Preferences::instance());
        const Config config = co_await loading;

        step = QStringLiteral("building the application state");
        m_composition = std::make_unique<AppComposition>(
            first, config, applicationStoreServices(),
            AppLinks{
                .core = CoreController::instance(),
                .events = CoreEventManager::instance(),
                .controller = m_controller,
                .isForeground = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
                .saveConfig = [](const Config& next) { Preferences::instance().saveConfig(next); }});
        step = QStringLiteral("reading the stored profiles");
        auto reading = m_composition->loadStoredProfiles();
        co_await reading;

        step = QStringLiteral("loading the language");
        // The locale comes from the stored settings, hence after the configuration, and it is
        // loaded before openWindow builds the screens that show texts.
        AppLocalizations::load(resolveApplicationLocale(config.appSettingProps.locale));
        NelmoHttpOverrides::install();

        step = QStringLiteral("opening the window");
        openWindow(config.windowProps);
    } catch (const std::exception& error) {
        // Returning after this keeps attachAndStart from being queued; it uses m_window, which a
        // failed start may not have made.
        showInitError(QString::fromUtf8(error.what()), step);
        co_return;
    }
    // The window stays hidden until the start sequence shows it, and a hidden window draws no frame:
    // the controller attaches as soon as the interface has been built.
    QTimer::singleShot(0, this, [this] { attachAndStart(); });
}

QCoro::Task<void> Application::resolvePanelBase() {
    auto resolving = PanelApi::instance().resolver().resolve();
    co_await resolving;
}

// Installs what the screens look up, then makes the window; creating the QML may already ask for
// the links, so they come first. Each links object is stored in a member before its pointer is
// installed, which keeps the pointer valid until the destructor takes it back. Throws when the
// window cannot be made.
void Application::openWindow(const WindowProps& props) {
    m_shellLinks = std::make_unique<ShellLinks>(ShellLinks{
        .store = m_composition->store(), .actions = m_controller, .statusMessages = m_statusQueue});
    Shell::install(m_shellLinks.get());
    m_airport = std::make_unique<AirportWiring>(*m_composition, m_controller);
    m_monitorLinks =
        std::make_unique<MonitorLinks>(MonitorLinks{.store = m_composition->store(),
                                                    .actions = m_controller,
                                                    .dashboard = m_controller,
                                                    .feedback = globalState(),
                                                    .core = CoreController::instance(),
                                                    .refreshQuota = [this] {
                                                        // m_airportScreenLinks is still null when this
                                                        // lambda is made. It is read at the call, so no
                                                        // refresh may be asked for before the assignment
                                                        // below.
                                                        runDetached(m_airportScreenLinks->refreshAccount(),
                                                                    QStringLiteral("refreshAirportQuota"));
                                                    }});
    Monitoring::install(m_monitorLinks.get());
    m_airportScreenLinks =
        std::make_unique<AirportScreenLinks>(AirportScreenLinks{.store = m_composition->store(),
                                                                .actions = m_controller,
                                                                .feedback = globalState(),
                                                                .quota = &m_airport->quota(),
                                                                .sync = &m_airport->sync()});
    AirportScreenLinks::install(m_airportScreenLinks.get());
    m_ticketLinks =
        std::make_unique<TicketLinks>(TicketLinks{.api = PanelApi::instance(), .feedback = globalState()});
    TicketLinks::install(m_ticketLinks.get());
    m_proxiesLinks = std::make_unique<ProxiesLinks>(
        ProxiesLinks{.store = m_composition->store(), .actions = m_controller});
    ProxiesScreen::install(m_proxiesLinks.get());
    m_profilesActions = std::make_unique<ProfilesScreenOperations>(
        m_controller, m_composition->profiles(), m_composition->stateAccess(), m_composition->stateAccess(),
        CoreController::instance());
    m_profileScreenLinks = std::make_unique<ProfileScreenLinks>(ProfileScreenLinks{
        .store = m_composition->store(),
        .feedback = globalState(),
        .actions = m_profilesActions.get(),
        .applyIfChanged = [this] { m_controller.autoApplyProfile(); },
        .effectiveConfig = [this](qint64 profileId) { return m_controller.getProfileWithId(profileId); }});
    ProfileScreenLinks::install(m_profileScreenLinks.get());
    m_editorLinks = std::make_unique<EditorLinks>(EditorLinks{.feedback = globalState()});
    EditorLinks::install(m_editorLinks.get());
    m_settingsLinks = std::make_unique<SettingsLinks>(
        SettingsLinks{.store = m_composition->store(),
                      .actions = m_controller,
                      .feedback = globalState(),
                      .core = CoreController::instance(),
                      .panel = PanelApi::instance(),
                      .runningVersion = globalState().packageInfo.versionLabel(),
                      .website = configuredWebsite(),
                      // The one way the settings screens open a web address.
                      .openLink = openWebLink});
    SettingsLinks::install(m_settingsLinks.get());
    // Drops earlier warnings, so the error text below holds only what making this window raised.
    m_qmlWarnings.clear();
    m_mainWindow = makeMainWindow(m_engine, m_qmlWarnings);
    QQuickWindow* window = m_mainWindow.get();
    if (!window) {
        throw std::runtime_error(("The window cannot be made: " + m_qmlWarnings.join(u'\n')).toStdString());
    }
    // What the screens load asynchronously is made in slices between the window's events.
    m_engine.setIncubationController(&m_incubation);
    // Single-shot, as frameSwapped comes with every frame; queued, as a threaded render loop emits
    // it on the render thread.
    connect(
        window, &QQuickWindow::frameSwapped, this, [] { commonPrint().log(QStringLiteral("first frame")); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_render = std::make_unique<Render>(*new QuickWindowFrames(window));
    installRender(m_render.get());
    m_window = std::make_unique<AppWindow>(*window, *m_render);
    m_window->place(props);
    // After the window: Qt Quick's own descriptions are installed with it, and a later one comes first.
    installTextInputAccessible();
    ButtonActions::install();
    AccessibleTreeDump::followIfAsked(*window);
    AccessibleActions::followIfAsked(*window);
    // When the socket cannot be listened on, the start goes on without it; only the showing for a
    // later launch is lost.
    if (m_activation.listen(AppPath::instance().activationSocketPath())) {
        connect(&m_activation, &InstanceActivation::showRequested, this, [this] {
            commonPrint().log(QStringLiteral("shown for a later launch"));
            m_window->show();
        });
    }
}

QCoro::Task<void> Application::attachAndStart() {
    auto attaching = m_composition->attach(&m_window->window());
    co_await attaching;
    followWindowEvents();
    followBackBlocks();
    // init() is started but not awaited yet, so the first frame can be followed while the rest of
    // the start is still running.
    auto starting = runDetached(m_controller.init(), QStringLiteral("start"));
    // The start sequence has shown the window or kept it hidden. The desktop's side and the panel's
    // address draw nothing in the window: they follow the first frame instead of holding it back.
    if (m_window->window().isVisible()) {
        runAfterNextFrame(this, [this] { followFirstFrame(); });
    } else {
        // A hidden window draws no frame, so waiting for one would leave the desktop's managers,
        // the tray among them, unmade until the window is shown.
        followFirstFrame();
    }
    co_await starting;
}

void Application::followFirstFrame() {
    // The home, which a signed-in window opens on, draws emoji. Registered now, before the home's texts
    // are made, the emoji font makes only the few texts of the first frame lay themselves out again;
    // registered as the home is made, it made all of the home's.
    KitFonts::emojiFamily();
    followDesktop();
    // The panel's address is chosen in the background, ready for the first panel request.
    runDetached(resolvePanelBase(), QStringLiteral("panel endpoint"));
}

void Application::followDesktop() {
    // Until this line has run m_desktop is null, and the exit cleanups below have nothing to act
    // on.
    m_desktop = std::make_unique<DesktopManagers>(m_composition->store(), m_controller, *m_window);
    m_lifecycle = std::make_unique<LifecycleManager>(m_controller);
    m_connectivity = std::make_unique<ConnectivityMonitor>(
        [this](const QList<ConnectivityResult>& kinds) { m_connectivityHandler.onChanged(kinds); });
}

void Application::followWindowEvents() {
    AppWindow& window = *m_window;
    // A close request does not close the window here: the controller's handleBackOrExit decides,
    // whereas a termination signal goes straight to handleExit.
    connect(&window, &AppWindow::closeRequested, this,
            [this] { runDetached(m_controller.handleBackOrExit(), QStringLiteral("handleBackOrExit")); });
    // Focus resumes drawing just as a restore does, so a window that gets the one event without
    // the other is not left paused.
    connect(&window, &AppWindow::focused, this, [this] {
        commonPrint().log(QStringLiteral("focus"));
        m_render->resume();
    });
    connect(&window, &AppWindow::minimized, this, [this] {
        m_controller.savePreferencesDebounce();
        commonPrint().log(QStringLiteral("minimize"));
        m_render->pause();
    });
    connect(&window, &AppWindow::restored, this, [this] {
        commonPrint().log(QStringLiteral("restore"));
        m_render->resume();
    });
    Notifier<WindowProps>& setting = m_composition->store().windowSettingProvider;
    // Size and position are written by separate updates, each changing only its own fields: a
    // resize to 800 by 600 replaces width and height and keeps left and top, so the two events may
    // come in either order.
    connect(&window, &AppWindow::resized, this, [&setting](QSize size) {
        setting.update([size](WindowProps props) {
            props.width = size.width();
            props.height = size.height();
            return std::optional(props);
        });
    });
    connect(&window, &AppWindow::moved, this, [&setting](QPoint position) {
        setting.update([position](WindowProps props) {
            props.left = position.x();
            props.top = position.y();
            return std::optional(props);
        });
    });
}

void Application::followBackBlocks() {
    connect(&BackBlocks::instance(), &BackBlocks::changed, this, [this] {
        if (BackBlocks::instance().blocked()) {
            m_controller.backBlock();
        } else {
            m_controller.unBackBlock();
        }
    });
}

QCoro::Task<void> Application::switchSystemProxyOff() {
    // Null when the exit comes before followDesktop has run; the step then ends at once with
    // nothing done.
    if (m_desktop) {
        auto switching = m_desktop->switchSystemProxyOff();
        co_await switching;
    }
}

QCoro::Task<void> Application::removeTray() {
    if (m_desktop) {
        m_desktop->removeTray();
    }
    // Nothing is awaited; co_return alone makes this a coroutine, as the exit cleanups are
    // expected to return tasks.
    co_return;
}

void Application::showInitError(const QString& error, const QString& step) {
    commonPrint().log(QStringLiteral("init failed while ") + step + QStringLiteral(": ") + error,
                      LogLevel::error);
    // A failure can come after the window was made, for instance while placing it; it is closed so
    // that the error window takes its place.
    if (m_window) {
        m_window->close();
    }
    // Set before load(), which applies these properties to the root object it creates.
    m_engine.setInitialProperties(
        {{QStringLiteral("error"), error}, {QStringLiteral("stackTrace"), QStringLiteral("while ") + step}});
    m_engine.load(initErrorWindowUrl);
    // The last root object is the one just loaded. With none the index is 0 - 1 = -1, for which
    // value() gives null, and no window is shown; the log line above still tells of the failure.
    if (auto* window =
            qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(m_engine.rootObjects().size() - 1))) {
        AccessibleTreeDump::followIfAsked(*window);
        AccessibleActions::followIfAsked(*window);
        window->show();
    }
}

// Null until openWindow has made it, so a caller early in the start must check.
WindowControl* Application::window() {
    return m_window.get();
}

QCoro::Task<void> Application::exit() {
    auto exiting = m_exit.run();
    co_await exiting;
}

Preferences& Application::preferences() {
    return Preferences::instance();
}

Database& Application::database() {
    return Database::instance();
}

Brightness Application::brightness() const {
    return platformBrightness();
}

void Application::forgetSession() {
    // Clears the token of the process-wide panel session; the panel itself is not told here.
    PanelApi::instance().session().setToken(std::nullopt);
}

QString Application::localIpAddress() const {
    // The namespace is spelled out because the bare name would find this method, which takes no
    // argument, and hide the free function.
    return nelmo::localIpAddress(machineInterfaces());
}

bool Application::trayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace nelmo
