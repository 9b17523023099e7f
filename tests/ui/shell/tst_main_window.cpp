// The application's window offscreen over a state container and a controller of its own: the frame's
// measures, the side navigation switching pages, the status card, and the close button reaching the
// controller.

#include "airport/panel_api.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/store_state_access.h"
#include "core/controller/core_controller.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "storage/app_path.h"
#include "support/airport_screens.h"
#include "support/app_qml_engine.h"
#include "support/fake_system_host.h"
#include "support/quick_items.h"
#include "support/scripted_core_link.h"
#include "support/start_store.h"
#include "support/temp_home.h"
#include "support/wait.h"
#include "ui/airport/airport.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/kit/barrier_texts.h"
#include "ui/kit/toast/app_toast.h"
#include "ui/monitor/monitoring.h"
#include "ui/proxies/proxies_screen.h"
#include "ui/settings/settings_links.h"
#include "ui/shell/shell.h"

#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

// The visible items under `item` whose property `name` holds `value`.
QList<QQuickItem*> findAllWith(QQuickItem* item, const char* name, const QString& value) {
    QList<QQuickItem*> found;
    if (!item->isVisible()) {
        return found;
    }
    const QVariant held = item->property(name);
    if (held.isValid() && held.toString() == value) {
        found.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        found.append(findAllWith(child, name, value));
    }
    return found;
}

// The title of the page the home frame shows; empty unless exactly one page shows.
QString shownPageTitle(QQuickItem* root) {
    QStringList shown;
    for (QQuickItem* page : test::itemNamed(root, QStringLiteral("pages"))->childItems()) {
        if (page->objectName() == QStringLiteral("page") && page->isVisible()) {
            shown.append(page->property("title").toString());
        }
    }
    return shown.size() == 1 ? shown.first() : QString();
}

// Opens the window's routes the way screens do, through the window's overlay host.
constexpr char kRouteOpener[] = R"(
import QtQuick
import Nelmo

QtObject {
    property var route: null
    readonly property Component dialog: Component {
        CommonDialog {
            title: "Question"
        }
    }
    readonly property Component sheet: Component {
        AdaptiveSheetScaffold {
            title: "Details"
        }
    }

    function open(kind) {
        route = kind === "dialog" ? Overlays.host.showCommonDialog(dialog, {}, null)
              : kind === "sheet" ? Overlays.host.showSheet(sheet, {}, null)
              : Overlays.host.showExtend(sheet, {}, { forcePage: true }, null)
    }
}
)";

// Whether a shared library whose file name contains `name` is mapped into this process.
bool libraryMapped(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    // First: every path of the process lies in it.
    test::TempHome m_home;
    test::ScriptedCoreLink m_link;
    CoreController m_core{m_link};
    AppController m_controller{m_core};
    Store m_store{StoreServices{.checkIp = {}, .database = {}, .showMessage = {}}, test::startOverrides()};
    StoreStateAccess m_access{m_store};
    StatusQueue m_statusMessages;
    ShellLinks m_links{m_store, m_controller, m_statusMessages};
    MonitorLinks m_monitorLinks{m_store, m_controller, m_controller, globalState(), m_core, {}};
    ProxiesLinks m_proxiesLinks{m_store, m_controller};
    AirportScreenLinks m_airportLinks{.store = m_store, .actions = m_controller, .feedback = globalState()};
    SettingsLinks m_settingsLinks{.store = m_store,
                                  .actions = m_controller,
                                  .feedback = globalState(),
                                  .core = m_core,
                                  .panel = PanelApi::instance(),
                                  .runningVersion = QStringLiteral("1.0.0"),
                                  .website = {},
                                  .openLink = [](const QString&) { return false; }};
    std::unique_ptr<test::FakeSystemHost> m_host;
    test::SignInWorld m_signIn;
    test::AirportScreens m_airport{m_signIn};
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;

    QQuickItem* root() { return m_window->contentItem(); }

    // The route or page of `kind` ("dialog", "sheet" or "page") opened by `opener`.
    QObject* openRoute(QObject* opener, const QString& kind) {
        QMetaObject::invokeMethod(opener, "open", Q_ARG(QVariant, kind));
        return opener->property("route").value<QObject*>();
    }
    std::unique_ptr<QObject> routeOpener() {
        QQmlComponent component(&m_engine);
        component.setData(kRouteOpener, QUrl(QStringLiteral("qrc:/tests/RouteOpener.qml")));
        std::unique_ptr<QObject> opener(component.create());
        if (!opener) {
            qWarning() << component.errors();
        }
        return opener;
    }
    // Closes a route without a result and waits until it has gone.
    static bool dismissed(QObject* route) {
        const QPointer<QObject> watched = route;
        QMetaObject::invokeMethod(route, "closeWith", Q_ARG(QVariant, QVariant()));
        return test::waitUntil([&] { return watched.isNull(); });
    }

    // Opens a page, which must show beside the side navigation, and closes it.
    void openAPageBesideTheSideNavigation() {
        const std::unique_ptr<QObject> opener = routeOpener();
        QVERIFY(opener);
        auto* page = qobject_cast<QQuickItem*>(openRoute(opener.get(), QStringLiteral("page")));
        QVERIFY(page);
        QTRY_COMPARE(page->opacity(), 1.0);
        QCOMPARE(page->mapToScene({0, 0}), QPointF(88, 40));
        const QPointer<QQuickItem> watched = page;
        QMetaObject::invokeMethod(page, "done", Q_ARG(QVariant, QVariant()));
        QVERIFY(test::waitUntil([&] { return watched.isNull() || !watched->isVisible(); }));
    }

private Q_SLOTS:
    void initTestCase() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_host = std::make_unique<test::FakeSystemHost>(AppPath::instance().sharedPreferencesPath(),
                                                        AppPath::instance().databasePath());
        m_controller.setSystemHost(m_host.get());
        test::await(m_controller.attach(nullptr, ControllerState::of(m_access)));
        Shell::install(&m_links);
        Monitoring::install(&m_monitorLinks);
        ProxiesScreen::install(&m_proxiesLinks);
        AirportScreenLinks::install(&m_airportLinks);
        SettingsLinks::install(&m_settingsLinks);
        test::prepareAppEngine(m_engine);
        m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Nelmo/Main.qml")));
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        QVERIFY(m_window);
        m_window->resize(960, 680);
    }
    void cleanupTestCase() {
        qDeleteAll(m_engine.rootObjects());
        Shell::install(nullptr);
        Monitoring::install(nullptr);
        ProxiesScreen::install(nullptr);
        AirportScreenLinks::install(nullptr);
        SettingsLinks::install(nullptr);
        m_controller.setSystemHost(nullptr);
    }

    // The first frame holds the title bar and the waiting surface: the bar's buttons and the interface
    // are made after it.
    void theInterfaceFollowsTheFirstFrame() {
        QQuickItem* header = test::itemNamed(root(), QStringLiteral("windowHeader"));
        QVERIFY(header);
        QVERIFY(!test::accessibleNamed(header, QStringLiteral("Close window")));
        QVERIFY(!test::itemNamed(root(), QStringLiteral("authGate")));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(
            test::waitUntil([&] { return test::accessibleNamed(header, QStringLiteral("Close window")); }));
        QVERIFY(test::waitUntil([&] { return test::itemNamed(root(), QStringLiteral("authGate")); }));
        // Started without a session: the sign-in page shows, and the home frame is not made yet.
        m_airport.started.set(true);
        QVERIFY(test::waitUntil([&] { return m_airport.gate.signInShown(); }));
        QVERIFY(!test::itemNamed(root(), QStringLiteral("homeFrame")));
        // Nor are the files of the home frame and the dialogs loaded, with the graphical effects one of
        // them imports: that import alone loads the shader compiler, whose start writes megabytes.
        QVERIFY(!libraryMapped("libQt6ShaderTools"));
    }

    // The home frame is made at the sign-in, after the navigation has left its first page.
    void theHomeFrameMadeLateShowsTheCurrentPage() {
        m_controller.toPage(PageLabel::tools);
        m_airport.gate.authenticated();
        QVERIFY(test::waitUntil([&] { return test::itemNamed(root(), QStringLiteral("homeFrame")); }));
        QTRY_COMPARE(shownPageTitle(root()), QStringLiteral("Settings"));
        // Its pages and their stacks are made after the rows are counted: pages open in the shown one's
        // stack all the same, once it is made.
        QQuickItem* frame = test::itemNamed(root(), QStringLiteral("homeFrame"));
        QTRY_VERIFY(frame->property("shownStack").value<QObject*>());
        openAPageBesideTheSideNavigation();
        if (QTest::currentTestFailed()) {
            return;
        }
        m_controller.toPage(PageLabel::dashboard);
        QTRY_COMPARE(shownPageTitle(root()), QStringLiteral("Home"));
    }

    void theFrameHasItsMeasures() {
        QQuickItem* header = test::itemNamed(root(), QStringLiteral("windowHeader"));
        QQuickItem* sidebar = test::itemNamed(root(), QStringLiteral("sidebar"));
        QVERIFY(header && sidebar);
        QCOMPARE(header->height(), 40.0);
        QCOMPARE(header->width(), 960.0);
        QCOMPARE(sidebar->width(), 88.0);
        QCOMPARE(sidebar->mapToScene({0, 0}), QPointF(0, 40));
        for (const QString& title : {QStringLiteral("Home"), QStringLiteral("Plans"), QStringLiteral("Me"),
                                     QStringLiteral("Settings")}) {
            // The side navigation lays its entries out before the frame's next drawing.
            QTRY_COMPARE(findAllWith(sidebar, "title", title).size(), 1);
            QCOMPARE(findAllWith(sidebar, "title", title).first()->height(), 48.0);
        }
    }

    void anEntryShowsItsPage() {
        QQuickItem* sidebar = test::itemNamed(root(), QStringLiteral("sidebar"));
        test::tapOn(findAllWith(sidebar, "title", QStringLiteral("Settings")).value(0));
        QCOMPARE(m_store.currentPageLabelProvider.value(), PageLabel::tools);
        QTRY_COMPARE(shownPageTitle(root()), QStringLiteral("Settings"));
        QVERIFY(
            findAllWith(sidebar, "title", QStringLiteral("Settings")).first()->property("selected").toBool());
        // The proxies page has no entry on the desktop: the page stays and home is marked.
        m_controller.toPage(PageLabel::proxies);
        QCOMPARE(shownPageTitle(root()), QStringLiteral("Settings"));
        QVERIFY(findAllWith(sidebar, "title", QStringLiteral("Home")).first()->property("selected").toBool());
    }

    // A page whose screen is built shows in its entry's stack.
    void aBuiltPageShowsInItsEntry() {
        m_store.appSettingProvider.update([](AppSettingProps settings) {
            settings.openLogs = true;
            return settings;
        });
        QQuickItem* sidebar = test::itemNamed(root(), QStringLiteral("sidebar"));
        QTRY_COMPARE(findAllWith(sidebar, "title", QStringLiteral("Logs")).size(), 1);
        m_controller.toPage(PageLabel::logs);
        QQuickItem* pages = test::itemNamed(root(), QStringLiteral("pages"));
        QTRY_COMPARE(findAllWith(pages, "text", QStringLiteral("Logs")).size(), 1);
        m_controller.toPage(PageLabel::dashboard);
    }

    // The plans entry shows its page, not that the user has none.
    void thePlansEntryShowsItsPage() {
        m_controller.toPage(PageLabel::plans);
        QQuickItem* pages = test::itemNamed(root(), QStringLiteral("pages"));
        QTRY_VERIFY(test::itemNamed(pages, QStringLiteral("pageLoader")));
        QCOMPARE(findAllWith(pages, "label", QStringLiteral("No Plans yet")).size(), 0);
        m_controller.toPage(PageLabel::dashboard);
    }

    void aStatusMessageShowsOnTheCard() {
        QQuickItem* card = test::itemNamed(root(), QStringLiteral("statusCard"));
        m_statusMessages.message(QStringLiteral("Profile saved"));
        QTRY_COMPARE(findAllWith(card, "text", QStringLiteral("Profile saved")).size(), 1);
        m_statusMessages.cancel(m_statusMessages.shownId());
        QTRY_COMPARE(findAllWith(card, "text", QStringLiteral("Profile saved")).size(), 0);
    }

    // A page or dialog may have a "Close" of its own: the title bar's controls name the window.
    void theWindowControlsSayTheyActOnTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("minimize") << "Minimize window";
        QTest::newRow("maximize") << "Maximize window";
        QTest::newRow("close") << "Close window";
    }
    void theWindowControlsSayTheyActOnTheWindow() {
        QFETCH(QString, name);
        QVERIFY(test::accessibleNamed(test::itemNamed(root(), QStringLiteral("windowHeader")), name));
    }

    void theCloseButtonAsksTheApplication() {
        m_host->windowControl.visible = true;
        // Minimise on exit, the default: the configuration is saved and the window hidden.
        test::tapOn(test::accessibleNamed(root(), QStringLiteral("Close window")));
        QTRY_COMPARE(m_host->windowControl.hides, 1);
        QCOMPARE(m_host->exits, 0);
    }

    // A dialog or a sheet lies below the window's own bar with its barrier: the bar's buttons work and a
    // drag on the bar leaves the route open.
    void aRouteLeavesTheTitleBarUsable_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dialog") << "dialog";
        QTest::newRow("side sheet") << "sheet";
    }
    void aRouteLeavesTheTitleBarUsable() {
        QFETCH(QString, kind);
        const std::unique_ptr<QObject> opener = routeOpener();
        QVERIFY(opener);
        QObject* route = openRoute(opener.get(), kind);
        QVERIFY(route);
        QTRY_VERIFY(route->property("opened").toBool());
        auto* shown = route->property("contentItem").value<QQuickItem*>();
        QVERIFY(shown->mapToScene({0, 0}).y() >= 40);
        QQuickItem* barrier = test::accessibleNamed(root(), BarrierTexts(nullptr).dismiss());
        QVERIFY(barrier);
        QCOMPARE(barrier->mapToScene({0, 0}).y(), 40.0);

        QTest::mousePress(m_window, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseMove(m_window, QPoint(340, 24));
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(340, 24));
        const int hides = m_host->windowControl.hides;
        test::tapOn(test::accessibleNamed(root(), QStringLiteral("Close window")));
        QTRY_COMPARE(m_host->windowControl.hides, hides + 1);
        QVERIFY(route->property("opened").toBool());
        QVERIFY(dismissed(route));
    }

    // A toast raised while a dialog is up shows above it, and a tap on it sends the toast away, not the
    // dialog.
    void aToastShowsAboveADialog() {
        const std::unique_ptr<QObject> opener = routeOpener();
        QVERIFY(opener);
        QObject* route = openRoute(opener.get(), QStringLiteral("dialog"));
        QTRY_VERIFY(route->property("opened").toBool());
        AppToast::instance().show(QStringLiteral("Verification code sent."));
        QQuickItem* toast = nullptr;
        QVERIFY(test::waitUntil([&] {
            return (toast = test::accessibleNamed(root(), QStringLiteral("Verification code sent.")));
        }));
        test::tapOn(toast);
        QVERIFY(!AppToast::instance().shown());
        QVERIFY(route->property("opened").toBool());
        QTRY_VERIFY(!AppToast::instance().present());
        QVERIFY(dismissed(route));
    }

    // A page opened as a page stays in the shown page's own stack, beside the side navigation.
    void aForcedPageOpensBesideTheSideNavigation() { openAPageBesideTheSideNavigation(); }

    // The update offer's model goes with its dialog, and no binding of the closing dialog reads it gone.
    void theUpdateOfferIsLetGoWhenItsDialogCloses() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError")));
        auto* airport = m_engine.singletonInstance<Airport*>(qmlTypeId("Nelmo", 1, 0, "Airport"));
        QVERIFY(airport);
        QSignalSpy offered(airport, &Airport::updateOffered);
        Airport::offerUpdate(
            V2AppVersionInfo{.version = QStringLiteral("9.9.9"), .downloadUrl = std::nullopt});
        QCOMPARE(offered.size(), 1);
        const QPointer<QObject> model = offered.first().first().value<QObject*>();
        QQuickItem* cancel = nullptr;
        QVERIFY(test::waitUntil(
            [&] { return (cancel = test::accessibleNamed(root(), QStringLiteral("Cancel"))); }));
        test::tapOn(cancel);
        QVERIFY(test::waitUntil([&] { return model.isNull(); }));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
