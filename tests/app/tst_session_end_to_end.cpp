// Sessions of real accounts in the built program, against the stand-in panel in its stock form (in this
// process) and the stand-in core, each test from an empty home: a second account finds nothing of the
// first; "Sign Up" of the used-up plan's dialog opens the sign-up page; an expired account is told why
// and led to the plans; a panel that cannot be reached at start keeps the session and the proxy, and a
// refusal later signs out with a message; a stored session shows its stored profile at once and
// refreshes the subscription behind it, with one set-up per change; a form refusal shows its field's
// text; a fresh sign-in tests the delays of the groups that appear.

#include "storage/app_path.h"
#include "storage/preferences.h"
#include "support/built_programs.h"
#include "support/program_world.h"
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

    test::ProgramWorld m_world{
        {.panel = test::demoPanelDataWithoutUpdate(), .sessionBus = true, .stepLimitMs = kSessionStepMs}};

    std::optional<QString> storedToken() const {
        return Preferences(AppPath::instance().sharedPreferencesPath()).getAirportAuthData();
    }
    void signIn(const QString& email) const {
        QVERIFY2(m_world.waitToShow(kSessionSignInHeading), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("type EditableText:Email address\t") + email);
        m_world.act(QStringLiteral("type EditableText:Password\tpassword123"));
        m_world.act(QStringLiteral("press Button:Sign in"));
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::programAndStandinCoreBuilt()) {
            QSKIP("the program or the stand-in core is not built");
        }
        QVERIFY2(!m_world.bus().address().isEmpty(), "the session bus did not start");
        standin_panel::Account second =
            *m_world.panel().store().findAccountByEmail(QStringLiteral("demo@example.com"));
        second.id = 0;
        second.token.clear();
        second.email = QStringLiteral("second@example.com");
        m_world.panel().store().addAccount(second);
    }
    void init() {
        m_world.freshStart();
        QVERIFY(Preferences(AppPath::instance().sharedPreferencesPath())
                    .saveMigratedConfig(test::ProgramWorld::quietConfig()));
    }

    void aSecondAccountFindsNothingOfTheFirst() {
        m_world.launch();
        signIn(QStringLiteral("demo@example.com"));
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Me"));
        m_world.act(QStringLiteral("press Button:Change Password"));
        m_world.act(QStringLiteral("type EditableText:Current Password\tfirst-account-secret"));
        m_world.act(QStringLiteral("press Button:View"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("first-account-secret")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Log Out"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Confirm logout?")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Confirm"));

        signIn(QStringLiteral("second@example.com"));
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        // The new session opens on the home page, not where the last one left off.
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Connect")), qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(kSessionLogOut), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Me"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("second@example.com")), qPrintable(m_world.tree()));
        // The account page starts on its first pane, with no password of the first account in reach.
        QVERIFY2(!m_world.tree().contains(QStringLiteral("first-account-secret")),
                 qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(QStringLiteral("EditableText: Current Password")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.stop());
    }

    void signUpInTheUsedUpPlansDialogOpensTheSignUpPage() {
        m_world.launch();
        signIn(QStringLiteral("free@example.com"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Traffic Exhausted")), qPrintable(m_world.tree()));
        m_world.act(QStringLiteral("press Button:Sign Up"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Create a new account")), qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(QStringLiteral("Traffic Exhausted")), qPrintable(m_world.tree()));
        QVERIFY(m_world.stop());
    }

    void anExpiredAccountIsToldWhyAndLedToThePlans() {
        m_world.launch();
        signIn(QStringLiteral("expired@example.com"));
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Your plan has expired.")), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Free plan still available")), qPrintable(m_world.tree()));
        // An empty subscription is no profile error.
        QVERIFY2(!m_world.tree().contains(QStringLiteral("Add Profile")), qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(QStringLiteral("empty subscription")), qPrintable(m_world.tree()));

        m_world.act(QStringLiteral("press Button:Me"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("expired@example.com")), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Expired")), qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(QStringLiteral("Unknown Account")), qPrintable(m_world.tree()));

        m_world.act(QStringLiteral("press Button:Home"));
        m_world.act(QStringLiteral("press Button:View Plans"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Plans [selected]")), qPrintable(m_world.tree()));
        QVERIFY(m_world.stop());
    }

    void aPanelOutOfReachKeepsTheSessionAndARefusalLaterSaysWhy() {
        QVERIFY(m_world.storeProfile(kSessionProfileId, test::ProgramWorld::quietConfig()));
        const QString token = m_world.storeSessionOf();
        m_world.panel().stop();

        m_world.launch();
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Could not reach the panel.")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.waitForCall(QStringLiteral("setupConfig")));
        m_world.act(QStringLiteral("press Button:Connect"));
        QVERIFY(m_world.waitForCall(QStringLiteral("startListener")));
        QCOMPARE(storedToken(), std::optional(token));

        const qsizetype askedBefore = m_world.panel().journal().count("GET", kSessionSubscribePath);
        m_world.panel().restart();
        QVERIFY(test::waitUntil(
            [&] { return m_world.panel().journal().count("GET", kSessionSubscribePath) > askedBefore; },
            kSessionStepMs));
        QVERIFY2(!m_world.tree().contains(kSessionSignInHeading), qPrintable(m_world.tree()));
        QCOMPARE(storedToken(), std::optional(token));

        // The panel ends the session: the next call signs out, and says so.
        m_world.panel().store().revokeSession(token);
        m_world.act(QStringLiteral("press Button:Me"));
        QVERIFY2(m_world.waitToShow(kSessionSignInHeading), qPrintable(m_world.tree()));
        QVERIFY2(m_world.waitToShow(QStringLiteral("Not logged in, please log in again")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.stop());
        QCOMPARE(storedToken(), std::nullopt);
    }

    void aStoredSessionShowsItsProfileAtOnceAndSetsUpOncePerChange() {
        m_world.storeSessionOf();
        const QString subscription =
            m_world.panel().origin() + QStringLiteral("/sub?token=") +
            m_world.panel().store().findAccountByEmail(QStringLiteral("demo@example.com"))->token;
        // The stored copy is older than what the panel serves now, and the refreshed download waits.
        QVERIFY(m_world.storeProfile(kSessionProfileId, test::ProgramWorld::quietConfig(), subscription));
        standin_panel::Fault held;
        held.heldUntil = std::make_shared<standin_panel::AnswerGate>();
        m_world.panel().faults().queue(QStringLiteral("/sub"), held);

        m_world.launch();
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY(m_world.waitForCall(QStringLiteral("getProxies")));
        // The stored profile's main group leads to one of its proxies.
        QVERIFY2(test::waitUntil(
                     [&] {
                         return m_world.tree().contains(QStringLiteral("Button: hk-01")) ||
                                m_world.tree().contains(QStringLiteral("Button: jp-02"));
                     },
                     kSessionStepMs),
                 qPrintable(m_world.tree()));
        QCOMPARE(m_world.recordedMethods().count(QStringLiteral("setupConfig")), 1);
        QVERIFY(!m_world.recordedMethods().contains(QStringLiteral("validateConfig")));

        // The new content is checked and set up once.
        held.heldUntil->open();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Tokyo 01")), qPrintable(m_world.tree()));
        QCOMPARE(m_world.recordedMethods().count(QStringLiteral("setupConfig")), 2);
        QVERIFY(m_world.stop());
        QCOMPARE(m_world.recordedMethods().count(QStringLiteral("setupConfig")), 2);

        // The next start finds the content unchanged: no check, no second set-up.
        QFile::remove(m_world.recordPath());
        const qsizetype downloadsBefore = m_world.panel().journal().count("GET", QStringLiteral("/sub"));
        m_world.launch();
        QVERIFY2(m_world.waitToShow(QStringLiteral("Button: Tokyo 01")), qPrintable(m_world.tree()));
        // The sync ends with the account's figures, asked after the download.
        QVERIFY(test::waitUntil(
            [&] {
                const auto download = m_world.panel().journal().last(QStringLiteral("/sub"));
                const auto figures = m_world.panel().journal().last(kSessionSubscribePath);
                return m_world.panel().journal().count("GET", QStringLiteral("/sub")) ==
                           downloadsBefore + 1 &&
                       figures && figures->arrivedAt > download->arrivedAt;
            },
            kSessionStepMs));
        QVERIFY(m_world.stop());
        QCOMPARE(m_world.recordedMethods().count(QStringLiteral("setupConfig")), 1);
        QVERIFY(!m_world.recordedMethods().contains(QStringLiteral("validateConfig")));
    }

    void aFormRefusalShowsItsFieldsText() {
        m_world.launch();
        signIn(QStringLiteral("demo@example"));
        QVERIFY2(m_world.waitToShow(QStringLiteral("The email must be a valid email address.")),
                 qPrintable(m_world.tree()));
        QVERIFY2(!m_world.tree().contains(QStringLiteral("The given data was invalid.")),
                 qPrintable(m_world.tree()));
        QVERIFY(m_world.stop());
    }

    void aFreshSignInTestsTheDelaysOfTheGroupsThatAppear() {
        m_world.launch();
        signIn(QStringLiteral("demo@example.com"));
        QVERIFY2(m_world.waitToShow(kSessionHomeNavigation), qPrintable(m_world.tree()));
        QVERIFY(m_world.waitForCall(QStringLiteral("asyncTestDelay")));
        QVERIFY(m_world.stop());
    }
};

QTEST_GUILESS_MAIN(TestSessionEndToEnd)
#include "tst_session_end_to_end.moc"
