// The sign-in gate over the stand-in panel: the progress surface until the application has started,
// then the stored session restored to the home frame (the plan-exhausted dialog over it for a used-up
// free plan, kept as it is while the panel cannot be reached) or ended on the sign-in page, a stored
// subscription profile shown on the home frame before the start and refreshed after it, the update check
// only after a good restore or a sign-in, and the bridge sending the interface back to the sign-in page.

#include "l10n/app_localizations.h"
#include "state/notifier.h"
#include "support/fake_user_feedback.h"
#include "support/sign_in_world.h"
#include "ui/airport/auth_gate.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

using Page = AuthGate::Page;

} // namespace

class TestAuthGate : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SignInWorld> m_world;
    std::unique_ptr<Notifier<bool>> m_started;
    test::FakeUserFeedback m_feedback;
    std::unique_ptr<AuthGate> m_gate;
    int m_updateChecks = 0;

    void makeGate() {
        m_gate = std::make_unique<AuthGate>(*m_started, m_world->services(), m_world->client.bridge,
                                            m_feedback, [this] { ++m_updateChecks; });
    }
    // Starts the application and waits until the stored session has been dealt with.
    void start() {
        m_started->set(true);
        QVERIFY(test::waitUntil([&] { return m_gate->page() != Page::progress; }, 20000));
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    void init() {
        m_world = std::make_unique<test::SignInWorld>();
        m_feedback = {};
        m_started = std::make_unique<Notifier<bool>>(QStringLiteral("initProvider"), [] { return false; });
        m_updateChecks = 0;
    }
    void cleanup() {
        m_gate.reset();
        m_started.reset();
        m_world.reset();
    }

    void withoutSessionTheSignInPageFollowsTheStart() {
        makeGate();
        QCOMPARE(m_gate->page(), Page::progress);
        start();
        QCOMPARE(m_gate->page(), Page::signIn);
        QCOMPARE(m_world->panel.journal().entries().size(), 0);
        QCOMPARE(m_updateChecks, 0);
    }

    void storedSessionIsRestoredOrEnded_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("panelDown");
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("planExhausted");
        QTest::newRow("paid plan") << test::kPaidAccount << false << Page::home << false;
        QTest::newRow("used-up free plan") << test::kUsedUpFreeAccount << false << Page::home << true;
        QTest::newRow("no plan") << test::kPlanlessAccount << false << Page::signIn << false;
        // The session outlives a panel that cannot be reached; it is asked again later.
        QTest::newRow("panel down") << test::kPaidAccount << true << Page::home << false;
        QTest::newRow("session the panel refuses") << QString() << false << Page::signIn << false;
    }
    void storedSessionIsRestoredOrEnded() {
        QFETCH(QString, account);
        QFETCH(bool, panelDown);
        QFETCH(Page, page);
        QFETCH(bool, planExhausted);
        const QString token =
            account.isEmpty() ? QStringLiteral("revoked-session") : m_world->panel.signIn(account);
        m_world->client.tokens.setToken(token);
        if (panelDown) {
            m_world->panel.stop();
        }
        makeGate();
        QSignalSpy exhausted(m_gate.get(), &AuthGate::planExhaustedShown);
        start();

        QCOMPARE(m_gate->page(), page);
        // A panel out of reach is told as a status message; the session stays.
        QCOMPARE(m_feedback.notices.contains(AppLocalizations::current().panelUnreachable()), panelDown);
        const bool restored = page == Page::home;
        QCOMPARE(m_world->storedToken(), restored ? std::optional(token) : std::nullopt);
        QCOMPARE(m_world->host.list.size(), restored && !panelDown ? 1 : 0);
        QCOMPARE(exhausted.size(), planExhausted ? 1 : 0);
        // The check is started after the next frame, never for a failed restore.
        QTest::qWait(50);
        QCOMPARE(m_updateChecks, restored ? 1 : 0);
    }

    void aStoredSubscriptionProfileShowsTheHomeBeforeTheStart_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<Page>("page");
        QTest::newRow("paid plan") << test::kPaidAccount << Page::home;
        // The home frame gives way once the panel has answered.
        QTest::newRow("session the panel refuses") << QString() << Page::signIn;
    }
    void aStoredSubscriptionProfileShowsTheHomeBeforeTheStart() {
        QFETCH(QString, account);
        QFETCH(Page, page);
        m_world->client.tokens.setToken(account.isEmpty() ? QStringLiteral("revoked-session")
                                                          : m_world->panel.signIn(account));
        const Profile stored = Profile::normal(QStringLiteral("https://sub.example/s"), QStringLiteral("me"));
        m_world->host.store({stored}, stored.id);
        makeGate();
        QVERIFY(test::waitUntil([&] { return m_gate->page() == Page::home; }));
        // The panel is asked only once the application has started.
        QCOMPARE(m_world->panel.journal().entries().size(), 0);
        m_started->set(true);
        QVERIFY(test::waitUntil([&] { return m_world->panel.journal().entries().size() > 0; }));
        // The update check follows a refresh the panel answered, never a refusal.
        const int checks = page == Page::home ? 1 : 0;
        QVERIFY(test::waitUntil([&] { return m_gate->page() == page && m_updateChecks == checks; }));
        QTest::qWait(50);
        QCOMPARE(m_gate->page(), page);
        QCOMPARE(m_updateChecks, checks);
    }

    void aSignInShowsTheHomeFrameAndChecksForUpdates() {
        makeGate();
        start();
        m_gate->authenticated();
        QCOMPARE(m_gate->page(), Page::home);
        QVERIFY(test::waitUntil([&] { return m_updateChecks == 1; }));
    }

    void requireLoginReturnsToTheSignInPage() {
        m_world->client.tokens.setToken(m_world->panel.signIn(test::kPaidAccount));
        makeGate();
        start();
        QCOMPARE(m_gate->page(), Page::home);
        m_world->client.bridge.requireLogin();
        QCOMPARE(m_gate->page(), Page::signIn);
    }

    void aGateGoneLeavesTheNewerGatesHook() {
        makeGate();
        auto newer = std::make_unique<AuthGate>(*m_started, m_world->services(), m_world->client.bridge,
                                                m_feedback, [] {});
        start();
        m_gate->authenticated();
        newer->authenticated();
        m_gate.reset();
        m_world->client.bridge.requireLogin();
        QCOMPARE(newer->page(), Page::signIn);
    }
};

QTEST_MAIN(TestAuthGate)
#include "tst_auth_gate.moc"
