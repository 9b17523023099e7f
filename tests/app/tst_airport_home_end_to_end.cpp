// The connect button of the airport home in the built program: started with a temporary home, a stored
// profile and a live session of the stand-in panel (in this process), and the stand-in core beside it.
// Presses go through the window's accessible names (the NELMO_ACCESSIBLE_ACTIONS hook), what it shows is read
// from its accessible tree, what the core was asked from the stand-in's record.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/temp_home.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr qint64 homeProfileId = 5151;
constexpr int programLimitMs = 30000;

} // namespace

class TestAirportHomeEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QStringList methods() const { return test::recordedMethods(recordPath()); }
    bool shows(const QString& text) const { return m_window.shows(text); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, programLimitMs); }
    void press(const QString& name) const { m_window.act(QStringLiteral("press ") + name); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        return environment;
    }

    // The profile of the signed-in account, current, and the session's token beside the configuration.
    void storeSignedInHome() {
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), homeProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), config));
        Preferences(AppPath::instance().sharedPreferencesPath())
            .setAirportAuthData(m_panel.signIn(QStringLiteral("demo@example.com")));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }

    void connectStartsAndStopsTheProxy() {
        storeSignedInHome();
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")), qPrintable(m_window.tree()));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("setupConfig")); },
                                programLimitMs));

        press(QStringLiteral("Connect"));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("startListener")); },
                                programLimitMs));
        QVERIFY2(waitToShow(QStringLiteral("You're Securely Connected")), qPrintable(m_window.tree()));
        // The line may end in the states of the pressed button, which keeps the focus.
        QVERIFY(shows(QStringLiteral("Button: Disconnect\n")) ||
                shows(QStringLiteral("Button: Disconnect [")));

        press(QStringLiteral("Disconnect"));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("stopListener")); },
                                programLimitMs));
        QVERIFY(waitToShow(QStringLiteral("Connect to Stay Secure")));
        QCOMPARE(methods().count(QStringLiteral("startListener")), 1);
    }
};

QTEST_GUILESS_MAIN(TestAirportHomeEndToEnd)
#include "tst_airport_home_end_to_end.moc"
