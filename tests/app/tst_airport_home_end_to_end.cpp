// The connect button of the airport home in the built program: started with a temporary home, a stored
// profile and a live session of the stand-in panel (in this process), and the stand-in core beside it.
// Presses go through the window's accessible names (the NELMO_ACCESSIBLE_ACTIONS hook), what it shows is read
// from its accessible tree, what the core was asked from the stand-in's record.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/free_port.h"
#include "support/program_launch.h"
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

    QString treePath() const { return m_home.filePath(QStringLiteral("tree.txt")); }
    QString actionsPath() const { return m_home.filePath(QStringLiteral("actions.txt")); }
    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QStringList methods() const { return test::recordedMethods(recordPath()); }
    bool shows(const QString& text) const {
        return QString::fromUtf8(test::readFile(treePath())).contains(text);
    }
    bool waitToShow(const QString& text) const {
        return test::waitUntil([&] { return shows(text); }, programLimitMs);
    }
    void press(const QString& name) const {
        QFile file(actionsPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("press " + name.toUtf8() + '\n');
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("NELMO_ACCESSIBLE_TREE"), treePath());
        environment.insert(QStringLiteral("NELMO_ACCESSIBLE_ACTIONS"), actionsPath());
        environment.insert(QStringLiteral("NELMO_STANDIN_RECORD"), recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        // The desktop stays out of reach: no X display, proxy settings in memory only.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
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
        if (!QFileInfo(QStringLiteral(NELMO_BIN_DIR "/nelmo")).isExecutable() ||
            !QFileInfo(QStringLiteral(NELMO_BIN_DIR "/NelmoCore")).isExecutable()) {
            QSKIP("the program or the stand-in core is not built");
        }
    }

    void connectStartsAndStopsTheProxy() {
        storeSignedInHome();
        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect\n")),
                 qPrintable(QString::fromUtf8(test::readFile(treePath()))));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("setupConfig")); },
                                programLimitMs));

        press(QStringLiteral("Connect"));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("startListener")); },
                                programLimitMs));
        QVERIFY2(waitToShow(QStringLiteral("You're Securely Connected")),
                 qPrintable(QString::fromUtf8(test::readFile(treePath()))));
        QVERIFY(shows(QStringLiteral("Button: Disconnect\n")));

        press(QStringLiteral("Disconnect"));
        QVERIFY(test::waitUntil([&] { return methods().contains(QStringLiteral("stopListener")); },
                                programLimitMs));
        QVERIFY(waitToShow(QStringLiteral("Connect to Stay Secure")));
        QCOMPARE(methods().count(QStringLiteral("startListener")), 1);
    }
};

QTEST_GUILESS_MAIN(TestAirportHomeEndToEnd)
#include "tst_airport_home_end_to_end.moc"
