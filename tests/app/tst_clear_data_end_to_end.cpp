// "Clear Data" of the developer page in the built program, with the session token in a desktop keyring:
// an unlocked GNOME keyring on the world's private session bus, started by the test in its temporary home.
// After the confirmed clearing the program has ended; the keyring and the preferences hold no token, the
// profiles, scripts, config.yaml, the database and the start-at-login entry are gone, and the next start
// shows the sign-in page.

#include "airport/secret_service_keyring.h"
#include "desktop/auto_launch.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QStandardPaths>
#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kClearedProfileId = 4646;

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

    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true}};
    std::unique_ptr<QProcess> m_keyring;

    static std::optional<QString> keptToken() {
        Preferences preferences(AppPath::instance().sharedPreferencesPath());
        return openSessionTokenStore(preferences)->token();
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (keyringDaemon.isEmpty()) {
            QSKIP("gnome-keyring-daemon is not installed");
        }
        QVERIFY(!m_world.bus().address().isEmpty());
        // Set before anything of this process connects to a session bus: the keyring and this test's reads
        // of it are on the world's bus too.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_world.bus().address().toUtf8());
        m_keyring = startDaemon(keyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                                QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring);
        m_keyring->write("clear-data-test-password");
        m_keyring->closeWriteChannel();
        QVERIFY(test::waitUntil([] { return secretServiceAnswers(); }, 10000));
    }
    void cleanupTestCase() { stopDaemon(m_keyring); }

    void clearedDataLeavesAFirstStart() {
        Config config = test::ProgramWorld::quietConfig();
        config.appSettingProps.developerMode = true;
        config.appSettingProps.autoLaunch = true;
        QVERIFY(m_world.storeProfile(kClearedProfileId, config));
        {
            Preferences preferences(AppPath::instance().sharedPreferencesPath());
            openSessionTokenStore(preferences)
                ->setToken(m_world.panel().signIn(QStringLiteral("demo@example.com")));
        }
        QVERIFY(keptToken().has_value());
        QVERIFY(
            test::writeFile(AppPath::instance().getScriptPath(QStringLiteral("1")), "const main = c => c;"));

        test::ProgramLaunch& program = m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        QVERIFY(test::waitUntil([] { return QFileInfo::exists(AppPath::instance().configFilePath()); },
                                test::kProgramLimitMs));
        const QString autostartEntry = AutoLaunch(userConfigHome(), {}).entryPath();
        QVERIFY(test::waitUntil([&] { return QFileInfo::exists(autostartEntry); }, test::kProgramLimitMs));
        m_world.press(QStringLiteral("Settings"));
        m_world.press(QStringLiteral("Button:Developer mode"));
        m_world.press(QStringLiteral("Clear Data"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Are you sure you want to clear all data?")),
                 qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Confirm"));
        QVERIFY(program.process().waitForFinished(test::kProgramLimitMs));

        QCOMPARE(keptToken(), std::nullopt);
        QVERIFY(!QFileInfo::exists(AppPath::instance().databasePath()));
        QVERIFY(!QFileInfo::exists(AppPath::instance().configFilePath()));
        QVERIFY(!QFileInfo::exists(AppPath::instance().scriptsDirPath()));
        QVERIFY(QDir(AppPath::instance().profilesPath()).isEmpty());
        QVERIFY(!QFileInfo::exists(autostartEntry));

        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Heading: Welcome back\n")), qPrintable(m_world.tree()));
        QVERIFY(!m_world.shows(QStringLiteral("Button: Connect\n")));
    }
};

QTEST_GUILESS_MAIN(TestClearDataEndToEnd)
#include "tst_clear_data_end_to_end.moc"
