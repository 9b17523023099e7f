// The settings page in the built program, by accessible names: the language chosen there switches the
// window's texts and is still chosen after a restart; "Auto launch" writes and removes the start-at-login
// entry; "Check for updates" asks the stand-in panel (in this process) and says the application is up to
// date. The program runs on a session bus of its own without a keyring.

#include "common/json.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/stored_home.h"
#include "support/temp_home.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kSettingsProfileId = 4545;

} // namespace

class TestSettingsEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    // This build's own version: the check after the session is restored offers nothing, and the one the
    // user starts finds the application up to date.
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    // Out of the desktop's keyring.
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, test::kProgramLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    QString autostartEntry() const {
        return m_home.filePath(QStringLiteral(".config/autostart/NELMO.desktop"));
    }
    // One field of the application settings as the program saved them; none before it saved any.
    static std::optional<json::value> storedAppSetting(const char* key) {
        const std::optional<json::object> config =
            Preferences(AppPath::instance().sharedPreferencesPath()).getConfigMap();
        const json::value* settings = config ? config->if_contains("appSettingProps") : nullptr;
        const json::value* value =
            settings && settings->is_object() ? settings->as_object().if_contains(key) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    // The settings page of a program whose session is the demo account's.
    void openSettings(std::optional<test::ProgramLaunch>& program) {
        program.emplace(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        press(QStringLiteral("Settings"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Check for updates\n")), qPrintable(m_window.tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }
    void init() {
        test::emptyFolder(AppPath::instance().homeDirPath());
        QDir(m_home.filePath(QStringLiteral(".config"))).removeRecursively();
        m_window.clear();
        Config config;
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kSettingsProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        Preferences(AppPath::instance().sharedPreferencesPath())
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
    }

    void theLanguageSwitchesAtOnceAndSurvivesARestart() {
        std::optional<test::ProgramLaunch> program;
        openSettings(program);
        press(QStringLiteral("Button:Language"));
        press(QStringLiteral("Japanese"));
        QVERIFY2(waitToShow(QStringLiteral(": 設定\n")), qPrintable(m_window.tree()));
        QVERIFY(m_window.shows(QStringLiteral(": 日本語")));
        QVERIFY(test::waitUntil([&] { return storedAppSetting("locale") == json::value("ja"); },
                                test::kProgramLimitMs));

        program.reset();
        m_window.clear();
        program.emplace(environment());
        QVERIFY2(waitToShow(QStringLiteral(": 設定\n")), qPrintable(m_window.tree()));
    }

    void autoLaunchWritesAndRemovesTheEntry() {
        std::optional<test::ProgramLaunch> program;
        openSettings(program);
        QVERIFY(!QFileInfo::exists(autostartEntry()));
        press(QStringLiteral("Auto launch"));
        QVERIFY(test::waitUntil([&] { return QFileInfo::exists(autostartEntry()); }, test::kProgramLimitMs));
        QVERIFY(test::readFile(autostartEntry()).contains("Exec="));
        press(QStringLiteral("Auto launch"));
        QVERIFY(test::waitUntil([&] { return !QFileInfo::exists(autostartEntry()); }, test::kProgramLimitMs));
    }

    void checkForUpdatesSaysUpToDate() {
        std::optional<test::ProgramLaunch> program;
        openSettings(program);
        press(QStringLiteral("Check for updates"));
        QVERIFY2(waitToShow(QStringLiteral("The current application is already the latest version")),
                 qPrintable(m_window.tree()));
        QVERIFY(m_panel.journal().count("GET", QStringLiteral("/client/app/getVersion")) >= 1);
    }
};

QTEST_GUILESS_MAIN(TestSettingsEndToEnd)
#include "tst_settings_end_to_end.moc"
