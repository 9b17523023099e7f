// Signing in and out through the built program's window: started offscreen with a temporary home, the
// stand-in panel (in this process) and the stand-in core beside it, and a private session bus without a
// keyring, so the session is kept in the preferences file, which only its owner may read. The program is
// signed in by its controls' accessible names (the NELMO_ACCESSIBLE_ACTIONS hook), shows the home frame with
// the subscription's profile loaded by the core, comes back signed in after a restart, and, signed out from
// the account page, shows the sign-in page with no profile left.

#include "common/json.h"
#include "models/config.h"
#include "storage/app_path.h"
#include "storage/database/database.h"
#include "storage/database/profiles_dao.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/file_contents.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QDir>
#include <QTest>

using namespace nelmo;

namespace {

constexpr int stepLimitMs = 60000;
const QString kSignInHeading = QStringLiteral("Heading: Welcome back\n");
// The home frame's navigation, shown only past the sign-in.
const QString kHomeNavigation = QStringLiteral("Button: Me\n");
const QString kLoginPath = QStringLiteral("/passport/auth/login");
// A proxy of the stand-in panel's subscription.
const QString kSubscribedProxy = QStringLiteral("Tokyo 01");

} // namespace

class TestSignInEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QString tree() const { return m_window.tree(); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, stepLimitMs); }
    void act(const QString& line) const { m_window.act(line); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    void prepareRun() const { m_window.clear(); }
    static void stop(test::ProgramLaunch& program) {
        program.terminate();
        QVERIFY(program.process().waitForFinished(stepLimitMs));
    }

    // Whether the core's last loaded configuration holds the subscription's proxy.
    bool coreLoadedTheSubscription() const {
        bool loaded = false;
        for (const json::value& line : test::recordedLines(recordPath())) {
            if (const json::value* config =
                    line.is_object() ? line.as_object().if_contains("loadedConfig") : nullptr) {
                loaded = QString::fromUtf8(serializeJson(*config)).contains(kSubscribedProxy);
            }
        }
        return loaded;
    }
    std::optional<QString> storedToken() const {
        return Preferences(AppPath::instance().sharedPreferencesPath()).getAirportAuthData();
    }
    // Read with the program stopped: it holds the database while it runs.
    static QStringList storedProfileLabels() {
        Database database(AppPath::instance().databasePath());
        QStringList labels;
        for (const Profile& profile : test::await(database.profilesDao().all().get())) {
            labels << profile.label;
        }
        test::await(database.close());
        return labels;
    }
    static QStringList profileFiles() {
        return QDir(AppPath::instance().profilesPath()).entryList(QDir::Files);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_bus.address().isEmpty(), "the session bus did not start");
        // The dashboard asks no public address of the internet, and the proxy port is free.
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(config));
    }

    void signsInKeepsTheSessionAndSignsOut() {
        {
            prepareRun();
            test::ProgramLaunch first(environment());
            QVERIFY2(waitToShow(kSignInHeading), qPrintable(tree()));
            act(QStringLiteral("type EditableText:Email address\tdemo@example.com"));
            act(QStringLiteral("type EditableText:Password\tpassword123"));
            act(QStringLiteral("press Button:Sign in"));
            QVERIFY2(waitToShow(kHomeNavigation), qPrintable(tree()));
            QVERIFY(test::waitUntil([&] { return coreLoadedTheSubscription(); }, stepLimitMs));
            QVERIFY(!tree().contains(kSignInHeading));
            stop(first);
        }
        QVERIFY(storedToken());
        QCOMPARE(QFile::permissions(AppPath::instance().sharedPreferencesPath()) &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(storedProfileLabels(), QStringList{QStringLiteral("demo@example.com")});
        QCOMPARE(profileFiles().size(), 1);
        QCOMPARE(m_panel.journal().count("POST", kLoginPath), 1);

        prepareRun();
        test::ProgramLaunch second(environment());
        QVERIFY2(waitToShow(kHomeNavigation), qPrintable(tree()));
        QVERIFY(!tree().contains(kSignInHeading));
        QCOMPARE(m_panel.journal().count("POST", kLoginPath), 1);

        act(QStringLiteral("press Button:Me"));
        act(QStringLiteral("press Button:Log Out"));
        QVERIFY2(waitToShow(QStringLiteral("Confirm logout?")), qPrintable(tree()));
        act(QStringLiteral("press Button:Confirm"));
        QVERIFY2(waitToShow(kSignInHeading), qPrintable(tree()));
        QVERIFY(test::waitUntil([] { return profileFiles().isEmpty(); }, stepLimitMs));
        stop(second);
        QCOMPARE(storedToken(), std::nullopt);
        QCOMPARE(storedProfileLabels(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSignInEndToEnd)
#include "tst_sign_in_end_to_end.moc"
