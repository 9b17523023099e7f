// "Clear Data" of the developer page in the built program, with the session token in a desktop keyring:
// a private session bus with an unlocked GNOME keyring, both started by the test in its temporary home.
// After the confirmed clearing the program has ended; the keyring and the preferences hold no token, the
// profiles, scripts, config.yaml and the database are gone, and the next start shows the sign-in page.

#include "airport/secret_service_keyring.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/standin_panel.h"
#include "support/stored_home.h"
#include "support/temp_home.h"

#include <QStandardPaths>
#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kClearedProfileId = 4646;
constexpr int kClearLimitMs = 30000;

// A child that ends with the test; none when it cannot be started.
std::unique_ptr<QProcess> startDaemon(const QString& program, const QStringList& arguments) {
    auto child = std::make_unique<QProcess>();
    child->start(program, arguments);
    return child->waitForStarted(10000) ? std::move(child) : nullptr;
}

void stopDaemon(std::unique_ptr<QProcess>& child) {
    if (child) {
        child->terminate();
        if (!child->waitForFinished(5000)) {
            child->kill();
            child->waitForFinished(5000);
        }
        child.reset();
    }
}

} // namespace

class TestClearDataEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process, of the keyring and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_keyring;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, kClearLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment =
            m_window.environment(m_home.filePath(QStringLiteral("record.jsonl")));
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        return environment;
    }
    static std::optional<QString> keptToken() {
        Preferences preferences(AppPath::instance().sharedPreferencesPath());
        return openSessionTokenStore(preferences)->token();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyringDaemon.isEmpty()) {
            QSKIP("dbus-daemon or gnome-keyring-daemon is not installed");
        }
        // Set before anything of this process or its programs connects to a session bus.
        m_bus = startDaemon(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                        QStringLiteral("--print-address=1")});
        QVERIFY(m_bus);
        QVERIFY(test::waitUntil([&] { return m_bus->canReadLine() || m_bus->waitForReadyRead(100); }, 10000));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->readLine().trimmed());
        m_keyring = startDaemon(keyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                                QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring);
        m_keyring->write("clear-data-test-password");
        m_keyring->closeWriteChannel();
        QVERIFY(test::waitUntil([] { return secretServiceAnswers(); }, 10000));
    }
    void cleanupTestCase() {
        stopDaemon(m_keyring);
        stopDaemon(m_bus);
    }

    void clearedDataLeavesAFirstStart() {
        Config config;
        config.appSettingProps.developerMode = true;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kClearedProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        {
            Preferences preferences(AppPath::instance().sharedPreferencesPath());
            openSessionTokenStore(preferences)->setToken(m_panel.signIn(QStringLiteral("demo@example.com")));
        }
        QVERIFY(keptToken().has_value());
        QVERIFY(
            test::writeFile(AppPath::instance().getScriptPath(QStringLiteral("1")), "const main = c => c;"));

        std::optional<test::ProgramLaunch> program(std::in_place, environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil([] { return QFileInfo::exists(AppPath::instance().configFilePath()); },
                                kClearLimitMs));
        press(QStringLiteral("Settings"));
        press(QStringLiteral("Button:Developer mode"));
        press(QStringLiteral("Clear Data"));
        QVERIFY2(waitToShow(QStringLiteral("Are you sure you want to clear all data?")),
                 qPrintable(m_window.tree()));
        press(QStringLiteral("Confirm"));
        QVERIFY(program->process().waitForFinished(kClearLimitMs));

        QCOMPARE(keptToken(), std::nullopt);
        QVERIFY(!QFileInfo::exists(AppPath::instance().databasePath()));
        QVERIFY(!QFileInfo::exists(AppPath::instance().configFilePath()));
        QVERIFY(!QFileInfo::exists(AppPath::instance().scriptsDirPath()));
        QVERIFY(QDir(AppPath::instance().profilesPath()).isEmpty());

        program.reset();
        m_window.clear();
        program.emplace(environment());
        QVERIFY2(waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(m_window.tree()));
        QVERIFY(!m_window.shows(QStringLiteral("Button: Connect\n")));
    }
};

QTEST_GUILESS_MAIN(TestClearDataEndToEnd)
#include "tst_clear_data_end_to_end.moc"
