// The program's controls on a desktop, end to end: the built program runs on its own X display and
// session bus with a temporary home, the stand-in core beside it and GNOME's proxy settings kept in a
// key file there. The tray is read and used the way a desktop's tray host does (StatusNotifierItem and
// its exported menu); hotkeys are pressed on the display.

#include "storage/app_path.h"
#include "support/built_programs.h"
#include "support/dbus_menu.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/program_world.h"
#include "support/status_notifier_watcher.h"
#include "support/wait.h"

#include <QDBusConnection>
#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kDesktopProfileId = 77;
constexpr int kDesktopStartLimitMs = 30000;
// A change reaching the desktop's settings, the tray or the window, on a busy machine.
constexpr int kDesktopSettleMs = 15000;

HotKeyAction controlAltBinding(HotAction action, int hidUsage) {
    HotKeyAction binding{.action = action, .key = hidUsage, .modifiers = {}};
    binding.modifiers.insert(KeyboardModifier::control);
    binding.modifiers.insert(KeyboardModifier::alt);
    return binding;
}

} // namespace

class TestDesktopControls : public QObject {
    Q_OBJECT

    test::ProgramWorld m_world{{.sessionBus = true, .screen = test::ProgramScreen::display}};
    std::optional<QDBusConnection> m_connection;
    std::unique_ptr<test::StatusNotifierWatcher> m_watcher;
    int m_mixedPort = 0;
    // XDG_CURRENT_DESKTOP of the program; empty for none (a GNOME-like desktop).
    QString m_currentDesktop;

    // GNOME's proxy settings kept in a key file of the home, where the test reads them back.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_world.environment();
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        if (!m_currentDesktop.isEmpty()) {
            environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), m_currentDesktop);
        }
        return environment;
    }

    QString toolOutput(const QString& program, const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(program, arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    QString gsettingsGet(const QString& schema, const QString& key) const {
        return toolOutput(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    }
    bool gsettingsSet(const QString& schema, const QString& key, const QString& value) const {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, key, value});
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }
    QString kdeProxyGet(const QString& key) const {
        return toolOutput(QStringLiteral("kreadconfig5"),
                          {QStringLiteral("--file"), m_world.homePath(QStringLiteral(".config/kioslaverc")),
                           QStringLiteral("--group"), QStringLiteral("Proxy Settings"),
                           QStringLiteral("--key"), key});
    }
    // The runs' temporary folders in the program's home.
    QStringList temporaryRuns() const {
        return QDir(AppPath::temporaryRootIn(AppPath::instance().homeDirPath()))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QString proxyMode() const {
        return gsettingsGet(QStringLiteral("org.gnome.system.proxy"), QStringLiteral("mode"));
    }

    bool coreStarted() const { return m_world.recordedMethods().contains(QStringLiteral("startListener")); }
    QString socksPort() const {
        return gsettingsGet(QStringLiteral("org.gnome.system.proxy.socks"), QStringLiteral("port"));
    }
    bool autostartEntryExists() const {
        return QFileInfo::exists(m_world.homePath(QStringLiteral(".config/autostart/NELMO.desktop")));
    }
    static bool globalChecked(const test::DbusMenuClient& tray) {
        return tray.rows().mid(3, 2) == QStringList{"[ ] Rule", "[x] Global"};
    }
    // Starts the program with the bindings and waits until its tray item has registered and the core
    // has taken the profile; the tray's menu client is returned.
    std::optional<test::DbusMenuClient> launched() {
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.networkProps.systemProxy = false;
        config.patchClashConfig.mixedPort = m_mixedPort;
        config.hotKeyActions = {
            controlAltBinding(HotAction::start, 0x70016), controlAltBinding(HotAction::proxy, 0x70013),
            controlAltBinding(HotAction::view, 0x70019), controlAltBinding(HotAction::mode, 0x70010)};
        if (!m_world.storeProfile(kDesktopProfileId, config)) {
            return std::nullopt;
        }
        const test::ProgramLaunch& launch = m_world.launch(environment());
        const bool ready = test::waitUntil(
            [&] { return !m_watcher->registeredItems().isEmpty() && launch.said("[APP] initialised"); },
            kDesktopStartLimitMs);
        if (!ready) {
            return std::nullopt;
        }
        return test::DbusMenuClient(*m_connection, m_watcher->registeredItems().constLast());
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY(!m_world.display().name().isEmpty());
        QVERIFY(!m_world.bus().address().isEmpty());
        m_connection =
            QDBusConnection::connectToBus(m_world.bus().address(), QStringLiteral("desktop-controls"));
        QVERIFY(m_connection->isConnected());
        m_watcher = std::make_unique<test::StatusNotifierWatcher>(*m_connection);
        QVERIFY(m_watcher->isServing());
        m_mixedPort = test::freePort();
    }
    void cleanupTestCase() {
        // The program goes before the tray host it registered with.
        m_world.end();
        m_watcher.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop-controls"));
    }
    void init() {
        // The desktop's settings (GNOME's key file, the autostart entry) start afresh too.
        m_world.freshStart();
        m_currentDesktop.clear();
    }

    void theTrayMenuRunsEachControl() {
        const std::optional<test::DbusMenuClient> tray = launched();
        QVERIFY(tray);
        QCOMPARE(tray->rows(), (QStringList{"Show window", "[ ] Start", "---", "[x] Rule", "[ ] Global",
                                            "---", "[ ] Auto launch", "---", "Quit NELMO"}));
        auto choose = [&](const QString& label) {
            const std::optional<int> id = tray->idOf(label);
            return id && tray->click(*id);
        };

        QVERIFY(choose(QStringLiteral("Start")));
        QVERIFY(test::waitUntil([&] { return coreStarted(); }, kDesktopStartLimitMs));
        QVERIFY(test::waitUntil([&] { return tray->rows().size() == 12; }, kDesktopSettleMs));
        QCOMPARE(tray->rows(),
                 (QStringList{"Show window", "[ ] Stop", "---", "[x] Rule", "[ ] Global", "---", "[ ] TUN",
                              "[ ] System VPN", "---", "[ ] Auto launch", "---", "Quit NELMO"}));

        QVERIFY(choose(QStringLiteral("Global")));
        QVERIFY(test::waitUntil([&] { return globalChecked(*tray); }, kDesktopSettleMs));
        QVERIFY(choose(QStringLiteral("System VPN")));
        QVERIFY(
            test::waitUntil([&] { return socksPort() == QString::number(m_mixedPort); }, kDesktopSettleMs));
        QCOMPARE(proxyMode(), QStringLiteral("'manual'"));
        QVERIFY(choose(QStringLiteral("Auto launch")));
        QVERIFY(test::waitUntil([&] { return autostartEntryExists(); }, kDesktopSettleMs));
        QVERIFY(
            test::waitUntil([&] { return tray->rows().value(9) == "[x] Auto launch"; }, kDesktopSettleMs));

        // Quitting switches the desktop's proxy off on its way out.
        QVERIFY(choose(QStringLiteral("Quit NELMO")));
        QVERIFY(m_world.program().process().waitForFinished(10000));
        QCOMPARE(m_world.program().process().exitCode(), 0);
        QCOMPARE(proxyMode(), QStringLiteral("'none'"));
    }

    // The user's own proxy (automatic, from a PAC address) survives the program being killed while the
    // system proxy pointed at it: the next start puts it back, and no setting is left on the dead port.
    void usersOwnProxyComesBackAfterAKill_data() {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("GNOME") << QString();
        QTest::newRow("KDE") << QStringLiteral("KDE");
    }
    void usersOwnProxyComesBackAfterAKill() {
        QFETCH(QString, desktop);
        m_currentDesktop = desktop;
        const QString pac = QStringLiteral("http://pac.example.org/proxy.pac");
        const bool kde = !desktop.isEmpty();
        if (kde) {
            QVERIFY(
                test::writeFile(m_world.homePath(QStringLiteral(".config/kioslaverc")),
                                "[Proxy Settings]\nProxy Config Script=" + pac.toUtf8() + "\nProxyType=2\n"));
        } else {
            QVERIFY(gsettingsSet(QStringLiteral("org.gnome.system.proxy"), QStringLiteral("mode"),
                                 QStringLiteral("auto")));
            QVERIFY(gsettingsSet(QStringLiteral("org.gnome.system.proxy"), QStringLiteral("autoconfig-url"),
                                 pac));
        }
        const auto usersOwn = [&] {
            return kde ? kdeProxyGet(QStringLiteral("ProxyType")) == "2" &&
                             kdeProxyGet(QStringLiteral("Proxy Config Script")) == pac
                       : proxyMode() == "'auto'" &&
                             gsettingsGet(QStringLiteral("org.gnome.system.proxy"),
                                          QStringLiteral("autoconfig-url")) == u'\'' + pac + u'\'';
        };
        const QString ownPort = QString::number(m_mixedPort);
        const auto pointsAtTheProgram = [&] {
            return kde ? kdeProxyGet(QStringLiteral("ProxyType")) == "1" &&
                             kdeProxyGet(QStringLiteral("socksProxy")).endsWith(u':' + ownPort)
                       : proxyMode() == "'manual'" && socksPort() == ownPort;
        };

        QVERIFY(launched());
        // A start leaves the user's settings alone.
        QVERIFY(usersOwn());
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+s")));
        QVERIFY(test::waitUntil([&] { return coreStarted(); }, kDesktopStartLimitMs));
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+p")));
        QVERIFY(test::waitUntil(pointsAtTheProgram, kDesktopSettleMs));
        m_world.program().process().kill();
        QVERIFY(m_world.program().process().waitForFinished(10000));
        QVERIFY(pointsAtTheProgram());
        const QStringList killedRuns = temporaryRuns();
        QCOMPARE(killedRuns.size(), 1);

        QVERIFY(launched());
        QVERIFY(test::waitUntil(usersOwn, kDesktopSettleMs));
        const QStringList ownHosts =
            kde ? QStringList{kdeProxyGet(QStringLiteral("httpProxy")),
                              kdeProxyGet(QStringLiteral("httpsProxy")),
                              kdeProxyGet(QStringLiteral("socksProxy"))}
                : QStringList{
                      gsettingsGet(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("host")),
                      gsettingsGet(QStringLiteral("org.gnome.system.proxy.https"), QStringLiteral("host")),
                      gsettingsGet(QStringLiteral("org.gnome.system.proxy.socks"), QStringLiteral("host"))};
        QVERIFY2(!ownHosts.join(u' ').contains(QStringLiteral("127.0.0.1")), qPrintable(ownHosts.join(u' ')));
        // What the killed run staged is gone; this run's own folder is all there is.
        QCOMPARE(temporaryRuns().size(), 1);
        QVERIFY(!temporaryRuns().contains(killedRuns.first()));
    }

    void hotkeysRunEachControl() {
        const std::optional<test::DbusMenuClient> tray = launched();
        QVERIFY(tray);
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+s")));
        QVERIFY(test::waitUntil([&] { return coreStarted(); }, kDesktopStartLimitMs));
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+p")));
        // The socks port is the last setting written.
        QVERIFY(
            test::waitUntil([&] { return socksPort() == QString::number(m_mixedPort); }, kDesktopSettleMs));
        QCOMPARE(proxyMode(), QStringLiteral("'manual'"));
        QCOMPARE(gsettingsGet(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("host")),
                 QStringLiteral("'127.0.0.1'"));
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+p")));
        QVERIFY(test::waitUntil([&] { return proxyMode() == "'none'"; }, kDesktopSettleMs));
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+m")));
        QVERIFY(test::waitUntil([&] { return globalChecked(*tray); }, kDesktopSettleMs));

        // Hidden by its hotkey, shown again by a left click on the tray icon.
        QVERIFY(test::waitUntil([&] { return m_world.windowShown(); }, kDesktopSettleMs));
        QVERIFY(m_world.key(QStringLiteral("ctrl+alt+v")));
        QVERIFY(test::waitUntil([&] { return !m_world.windowShown(); }, kDesktopSettleMs));
        QVERIFY(tray->activate());
        QVERIFY(test::waitUntil([&] { return m_world.windowShown(); }, kDesktopSettleMs));
    }
};

QTEST_GUILESS_MAIN(TestDesktopControls)
#include "tst_desktop_controls.moc"
