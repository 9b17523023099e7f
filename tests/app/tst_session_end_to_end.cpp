// Sessions of real accounts in the built program, against the stand-in panel in its stock form (in this
// process) and the stand-in core, each test from an empty home: a second account finds nothing of the
// first; "Sign Up" of the used-up plan's dialog opens the sign-up page; an expired account is told why
// and led to the plans; a panel that cannot be reached at start keeps the session and the proxy, and a
// refusal later signs out with a message; a stored session shows its stored profile at once and
// refreshes the subscription behind it, with one set-up per change; a form refusal shows its field's
// text; a fresh sign-in tests the delays of the groups that appear.

#include "models/config.h"
#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/free_port.h"
#include "support/program_launch.h"
#include "support/program_window.h"
#include "support/session_bus.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/stored_home.h"
#include "support/temp_home.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

constexpr int kSessionStepMs = 60000;
constexpr qint64 kSessionProfileId = 4242;
const QString kSessionSignInHeading = QStringLiteral("Heading: Welcome back\n");
// The home frame's navigation, shown only past the sign-in.
const QString kSessionHomeNavigation = QStringLiteral("Button: Me\n");
// The account page's own button.
const QString kSessionLogOut = QStringLiteral("Button: Log Out");
const QString kSessionSubscribePath = QStringLiteral("/user/getSubscribe");

} // namespace

class TestSessionEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of this process and of the programs it starts.
    test::TempHome m_home;
    test::StandinPanelFixture m_panel{test::demoPanelDataWithoutUpdate()};
    test::SessionBus m_bus;

    test::ProgramWindow m_window{m_home.filePath(QStringLiteral("."))};

    QString recordPath() const { return m_home.filePath(QStringLiteral("record.jsonl")); }
    QString tree() const { return m_window.tree(); }
    bool waitToShow(const QString& text) const { return m_window.waitToShow(text, kSessionStepMs); }
    void act(const QString& line) const { m_window.act(line); }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = m_window.environment(recordPath());
        environment.insert(QStringLiteral("NELMO_PANEL_BASES"), m_panel.base());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        return environment;
    }
    static Config quietConfig() {
        // The dashboard asks no public address of the internet, and the proxy port is free.
        Config config;
        config.appSettingProps.dashboardWidgets = {DashboardWidget::networkSpeed};
        config.patchClashConfig.mixedPort = test::freePort();
        return config;
    }
    std::optional<QString> storedToken() const {
        return Preferences(AppPath::instance().sharedPreferencesPath()).getAirportAuthData();
    }
    bool coreWasAsked(const QString& method) const {
        return test::waitUntil([&] { return test::recordedMethods(recordPath()).contains(method); },
                               kSessionStepMs);
    }
    void signIn(const QString& email) const {
        QVERIFY2(waitToShow(kSessionSignInHeading), qPrintable(tree()));
        act(QStringLiteral("type EditableText:Email address\t") + email);
        act(QStringLiteral("type EditableText:Password\tpassword123"));
        act(QStringLiteral("press Button:Sign in"));
    }
    static void stop(test::ProgramLaunch& program) {
        program.terminate();
        QVERIFY(program.process().waitForFinished(kSessionStepMs));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_bus.address().isEmpty(), "the session bus did not start");
        standin_panel::Account second =
            *m_panel.store().findAccountByEmail(QStringLiteral("demo@example.com"));
        second.id = 0;
        second.token.clear();
        second.email = QStringLiteral("second@example.com");
        m_panel.store().addAccount(second);
    }
    void init() {
        test::emptyFolder(AppPath::instance().homeDirPath());
        m_window.clear();
        QFile::remove(recordPath());
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath()).saveMigratedConfig(quietConfig()));
    }

    void aSecondAccountFindsNothingOfTheFirst() {
        test::ProgramLaunch program(environment());
        signIn(QStringLiteral("demo@example.com"));
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        act(QStringLiteral("press Button:Me"));
        act(QStringLiteral("press Button:Change Password"));
        act(QStringLiteral("type EditableText:Current Password\tfirst-account-secret"));
        act(QStringLiteral("press Button:View"));
        QVERIFY2(waitToShow(QStringLiteral("first-account-secret")), qPrintable(tree()));
        act(QStringLiteral("press Button:Log Out"));
        QVERIFY2(waitToShow(QStringLiteral("Confirm logout?")), qPrintable(tree()));
        act(QStringLiteral("press Button:Confirm"));

        signIn(QStringLiteral("second@example.com"));
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        // The new session opens on the home page, not where the last one left off.
        QVERIFY2(waitToShow(QStringLiteral("Button: Connect")), qPrintable(tree()));
        QVERIFY2(!tree().contains(kSessionLogOut), qPrintable(tree()));
        act(QStringLiteral("press Button:Me"));
        QVERIFY2(waitToShow(QStringLiteral("second@example.com")), qPrintable(tree()));
        // The account page starts on its first pane, with no password of the first account in reach.
        QVERIFY2(!tree().contains(QStringLiteral("first-account-secret")), qPrintable(tree()));
        QVERIFY2(!tree().contains(QStringLiteral("EditableText: Current Password")), qPrintable(tree()));
        stop(program);
    }

    void signUpInTheUsedUpPlansDialogOpensTheSignUpPage() {
        test::ProgramLaunch program(environment());
        signIn(QStringLiteral("free@example.com"));
        QVERIFY2(waitToShow(QStringLiteral("Traffic Exhausted")), qPrintable(tree()));
        act(QStringLiteral("press Button:Sign Up"));
        QVERIFY2(waitToShow(QStringLiteral("Create a new account")), qPrintable(tree()));
        QVERIFY2(!tree().contains(QStringLiteral("Traffic Exhausted")), qPrintable(tree()));
        stop(program);
    }

    void anExpiredAccountIsToldWhyAndLedToThePlans() {
        test::ProgramLaunch program(environment());
        signIn(QStringLiteral("expired@example.com"));
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        QVERIFY2(waitToShow(QStringLiteral("Your plan has expired.")), qPrintable(tree()));
        QVERIFY2(waitToShow(QStringLiteral("Free plan still available")), qPrintable(tree()));
        // An empty subscription is no profile error.
        QVERIFY2(!tree().contains(QStringLiteral("Add Profile")), qPrintable(tree()));
        QVERIFY2(!tree().contains(QStringLiteral("empty subscription")), qPrintable(tree()));

        act(QStringLiteral("press Button:Me"));
        QVERIFY2(waitToShow(QStringLiteral("expired@example.com")), qPrintable(tree()));
        QVERIFY2(waitToShow(QStringLiteral("Expired")), qPrintable(tree()));
        QVERIFY2(!tree().contains(QStringLiteral("Unknown Account")), qPrintable(tree()));

        act(QStringLiteral("press Button:Home"));
        act(QStringLiteral("press Button:View Plans"));
        QVERIFY2(waitToShow(QStringLiteral("Button: Plans [selected]")), qPrintable(tree()));
        stop(program);
    }

    void aPanelOutOfReachKeepsTheSessionAndARefusalLaterSaysWhy() {
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kSessionProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), quietConfig()));
        const QString token = m_panel.signIn(QStringLiteral("demo@example.com"));
        Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(token);
        m_panel.stop();

        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        QVERIFY2(waitToShow(QStringLiteral("Could not reach the panel.")), qPrintable(tree()));
        QVERIFY(coreWasAsked(QStringLiteral("setupConfig")));
        act(QStringLiteral("press Button:Connect"));
        QVERIFY(coreWasAsked(QStringLiteral("startListener")));
        QCOMPARE(storedToken(), std::optional(token));

        const qsizetype askedBefore = m_panel.journal().count("GET", kSessionSubscribePath);
        m_panel.restart();
        QVERIFY(test::waitUntil(
            [&] { return m_panel.journal().count("GET", kSessionSubscribePath) > askedBefore; },
            kSessionStepMs));
        QVERIFY2(!tree().contains(kSessionSignInHeading), qPrintable(tree()));
        QCOMPARE(storedToken(), std::optional(token));

        // The panel ends the session: the next call signs out, and says so.
        m_panel.store().revokeSession(token);
        act(QStringLiteral("press Button:Me"));
        QVERIFY2(waitToShow(kSessionSignInHeading), qPrintable(tree()));
        QVERIFY2(waitToShow(QStringLiteral("Not logged in, please log in again")), qPrintable(tree()));
        stop(program);
        QCOMPARE(storedToken(), std::nullopt);
    }

    void aStoredSessionShowsItsProfileAtOnceAndSetsUpOncePerChange() {
        const QString token = m_panel.signIn(QStringLiteral("demo@example.com"));
        Preferences(AppPath::instance().sharedPreferencesPath()).setAirportAuthData(token);
        const QString subscription =
            m_panel.origin() + QStringLiteral("/sub?token=") +
            m_panel.store().findAccountByEmail(QStringLiteral("demo@example.com"))->token;
        // The stored copy is older than what the panel serves now, and the refreshed download waits.
        QVERIFY(test::storeCurrentProfile(
            AppPath::instance().homeDirPath(), kSessionProfileId,
            test::readFile(QStringLiteral(NELMO_TEST_DATA_DIR "/core/profile.yaml")), quietConfig(),
            subscription));
        standin_panel::Fault held;
        held.heldUntil = std::make_shared<standin_panel::AnswerGate>();
        m_panel.faults().queue(QStringLiteral("/sub"), held);

        test::ProgramLaunch program(environment());
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        QVERIFY(coreWasAsked(QStringLiteral("getProxies")));
        // The stored profile's main group leads to one of its proxies.
        QVERIFY2(test::waitUntil(
                     [&] {
                         return tree().contains(QStringLiteral("Button: hk-01")) ||
                                tree().contains(QStringLiteral("Button: jp-02"));
                     },
                     kSessionStepMs),
                 qPrintable(tree()));
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("setupConfig")), 1);
        QVERIFY(!test::recordedMethods(recordPath()).contains(QStringLiteral("validateConfig")));

        // The new content is checked and set up once.
        held.heldUntil->open();
        QVERIFY2(waitToShow(QStringLiteral("Button: Tokyo 01")), qPrintable(tree()));
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("setupConfig")), 2);
        stop(program);
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("setupConfig")), 2);

        // The next start finds the content unchanged: no check, no second set-up.
        QFile::remove(recordPath());
        m_window.clear();
        const qsizetype downloadsBefore = m_panel.journal().count("GET", QStringLiteral("/sub"));
        test::ProgramLaunch again(environment());
        QVERIFY2(waitToShow(QStringLiteral("Button: Tokyo 01")), qPrintable(tree()));
        // The sync ends with the account's figures, asked after the download.
        QVERIFY(test::waitUntil(
            [&] {
                const auto download = m_panel.journal().last(QStringLiteral("/sub"));
                const auto figures = m_panel.journal().last(kSessionSubscribePath);
                return m_panel.journal().count("GET", QStringLiteral("/sub")) == downloadsBefore + 1 &&
                       figures && figures->arrivedAt > download->arrivedAt;
            },
            kSessionStepMs));
        stop(again);
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("setupConfig")), 1);
        QVERIFY(!test::recordedMethods(recordPath()).contains(QStringLiteral("validateConfig")));
    }

    void aFormRefusalShowsItsFieldsText() {
        test::ProgramLaunch program(environment());
        signIn(QStringLiteral("demo@example"));
        QVERIFY2(waitToShow(QStringLiteral("The email must be a valid email address.")), qPrintable(tree()));
        QVERIFY2(!tree().contains(QStringLiteral("The given data was invalid.")), qPrintable(tree()));
        stop(program);
    }

    void aFreshSignInTestsTheDelaysOfTheGroupsThatAppear() {
        test::ProgramLaunch program(environment());
        signIn(QStringLiteral("demo@example.com"));
        QVERIFY2(waitToShow(kSessionHomeNavigation), qPrintable(tree()));
        QVERIFY(coreWasAsked(QStringLiteral("asyncTestDelay")));
        stop(program);
    }
};

QTEST_GUILESS_MAIN(TestSessionEndToEnd)
#include "tst_session_end_to_end.moc"
