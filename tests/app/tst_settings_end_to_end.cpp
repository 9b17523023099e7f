// The settings page in the built program, by accessible names: the language chosen there switches the
// window's texts and is still chosen after a restart; "Auto launch" writes and removes the start-at-login
// entry; "Check for updates" asks the stand-in panel (in this process) and says the application is up to
// date. The program runs on a session bus of its own without a keyring.

#include "common/json.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/program_world.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 kSettingsProfileId = 4545;

} // namespace

class TestSettingsEndToEnd : public QObject {
    Q_OBJECT

    // This build's own version: the check after the session is restored offers nothing, and the one the
    // user starts finds the application up to date. A session bus of its own keeps it out of the
    // desktop's keyring.
    test::ProgramWorld m_world{{.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true}};

    QString autostartEntry() const {
        return m_world.homePath(QStringLiteral(".config/autostart/NELMO.desktop"));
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
    void openSettings() {
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_world.tree()));
        m_world.press(QStringLiteral("Settings"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Check for updates\n")),
                 qPrintable(m_world.tree()));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }
    void init() {
        m_world.freshStart();
        QVERIFY(m_world.storeProfile(kSettingsProfileId, test::ProgramWorld::quietConfig()));
        m_world.storeSessionOf();
    }

    void theLanguageSwitchesAtOnceAndSurvivesARestart() {
        openSettings();
        m_world.press(QStringLiteral("Button:Language"));
        m_world.press(QStringLiteral("Japanese"));
        QVERIFY2(m_world.waitToShow(QStringLiteral(": 設定\n")), qPrintable(m_world.tree()));
        QVERIFY(m_world.shows(QStringLiteral(": 日本語")));
        QVERIFY(test::waitUntil([&] { return storedAppSetting("locale") == json::value("ja"); },
                                test::kProgramLimitMs));

        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral(": 設定\n")), qPrintable(m_world.tree()));
    }

    void autoLaunchWritesAndRemovesTheEntry() {
        openSettings();
        QVERIFY(!QFileInfo::exists(autostartEntry()));
        m_world.press(QStringLiteral("Auto launch"));
        QVERIFY(test::waitUntil([&] { return QFileInfo::exists(autostartEntry()); }, test::kProgramLimitMs));
        QVERIFY(test::readFile(autostartEntry()).contains("Exec="));
        m_world.press(QStringLiteral("Auto launch"));
        QVERIFY(test::waitUntil([&] { return !QFileInfo::exists(autostartEntry()); }, test::kProgramLimitMs));
    }

    void checkForUpdatesSaysUpToDate() {
        openSettings();
        m_world.press(QStringLiteral("Check for updates"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("The current application is already the latest version")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.panel().journal().count("GET", QStringLiteral("/client/app/getVersion")) >= 1);
    }
};

QTEST_GUILESS_MAIN(TestSettingsEndToEnd)
#include "tst_settings_end_to_end.moc"
