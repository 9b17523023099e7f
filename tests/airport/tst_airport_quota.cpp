// The panel's traffic figures and plan copied into the current profile, the days until the next reset,
// and the account record; silent and user-facing variants.

#include "airport/airport_quota.h"
#include "l10n/app_localizations.h"
#include "support/fake_airport_host.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/started_task.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using standin_panel::Delivery;
using standin_panel::Fault;

namespace {

const QString kSubscribePath = QStringLiteral("/user/getSubscribe");

// The selected proxy is there to be compared afterwards: storing figures must leave the rest of
// the profile alone. No subscription figures are set, so any found later came from the quota code.
Profile quotaProfile(qint64 id) {
    Profile profile;
    profile.id = id;
    profile.url = QStringLiteral("http://127.0.0.1:9/sub?token=s");
    profile.selectedMap.insert(QStringLiteral("Proxy"), QStringLiteral("Tokyo"));
    return profile;
}

// The subscription as a panel of another version words it.
Fault subscription(const char* figures) {
    // The figures are spliced in behind subscribe_url, so they must be a comma-separated run of
    // members without braces or a trailing comma.
    return {.body = test::q((std::string("{'data':{'subscribe_url':'u',") + figures + "}}").c_str())};
}

} // namespace

class TestAirportQuota : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StandinPanelFixture> m_panel;
    QString m_session;
    std::unique_ptr<test::PanelClientWorld> m_world;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<test::FakeAirportHost> m_host;
    std::unique_ptr<AirportQuota> m_quota;

    // Returns nullopt both for an unknown id and for a profile without figures, so comparing with
    // nullopt does not prove that the profile exists.
    std::optional<SubscriptionInfo> figuresOf(qint64 id) const {
        for (const Profile& profile : m_host->list) {
            if (profile.id == id) {
                return profile.subscriptionInfo;
            }
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void init() {
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_world = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        m_session = m_panel->signIn(QStringLiteral("free@example.com"));
        m_world->tokens.setToken(m_session);
        // The database file lies in the world's home directory, so the world has to outlast the
        // database.
        m_database = std::make_unique<Database>(m_world->home.filePath(QStringLiteral("database.sqlite")));
        m_host = std::make_unique<test::FakeAirportHost>(*m_database);
        // Profile 1 starts as the current one; profile 2 shows whether figures end up where they
        // do not belong.
        m_host->store({quotaProfile(1), quotaProfile(2)}, 1);
        m_quota = std::make_unique<AirportQuota>(*m_host, m_world->api);
    }
    void cleanup() {
        m_quota.reset();
        m_host.reset();
        // Closing is awaited while the Database object still exists. The host that refers to it
        // has already gone, and the world that owns its directory goes later.
        test::await(m_database->close());
        m_database.reset();
        m_world.reset();
        m_panel.reset();
    }

    void figuresAndResetDayReachTheCurrentProfile_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("figures");
        QTest::addColumn<SubscriptionInfo>("stored");
        QTest::addColumn<std::optional<qint64>>("resetDay");
        // Here 536870912 used twice makes exactly the 1073741824 allowed, and an expiry of 0 is
        // stored as it is.
        QTest::newRow("free plan") << "free@example.com" << QByteArray()
                                   << SubscriptionInfo{536870912, 536870912, 1073741824, 0, 3}
                                   << std::optional<qint64>(12);
        // An account without a plan still gives the profile a SubscriptionInfo, filled with
        // defaults, which is not the same as having none.
        QTest::newRow("no plan, no reset day")
            << "noplan@example.com" << QByteArray() << SubscriptionInfo{} << std::optional<qint64>();
        // The values d and plan_id come as strings and must be stored as the numbers 20 and 3. A
        // reset day of 0 is a real value and must not turn into an absent one.
        QTest::newRow("plan as text, reset today")
            << "free@example.com"
            << QByteArray("'u':10,'d':'20','transfer_enable':1000,'expired_at':1767225600,'plan_id':'3','"
                          "reset_day':0")
            << SubscriptionInfo{10, 20, 1000, 1767225600, 3} << std::optional<qint64>(0);
    }
    void figuresAndResetDayReachTheCurrentProfile() {
        QFETCH(QString, account);
        QFETCH(QByteArray, figures);
        QFETCH(SubscriptionInfo, stored);
        QFETCH(std::optional<qint64>, resetDay);
        // This session replaces the one from init, and the header check at the end expects the new
        // token.
        m_session = m_panel->signIn(account);
        m_world->tokens.setToken(m_session);
        if (!figures.isEmpty()) {
            m_panel->faults().queue(kSubscribePath, subscription(figures.constData()));
        }
        // The leftover 7 gives the row without a reset day its meaning: refresh has to clear the
        // old value, not just skip setting it.
        m_quota->nextResetDayProvider.set(7);
        test::await(m_quota->refresh());
        QCOMPARE(figuresOf(1), stored);
        QCOMPARE(figuresOf(2), std::nullopt);
        QCOMPARE(m_host->list.first().selectedMap, quotaProfile(1).selectedMap);
        QCOMPARE(m_quota->nextResetDayProvider.value(), resetDay);
        QVERIFY(m_host->messages.isEmpty());
        QCOMPARE(m_panel->journal().last(kSubscribePath)->header("Authorization"), m_session.toUtf8());
    }

    void figuresGoToTheProfileCurrentWhenTheyArrive() {
        // The delay leaves 200 ms between the request and its answer, in which the current profile
        // can change.
        m_panel->faults().queue(kSubscribePath, Fault{.delay = std::chrono::milliseconds(200)});
        const test::StartedTask<void> refreshing(m_quota->applyFromApi());
        // Switching waits until the panel has the request; otherwise profile 2 might already be
        // current when the call starts, and the case would prove nothing.
        QVERIFY(test::waitUntil([&] { return m_panel->journal().count("GET", kSubscribePath) == 1; }));
        m_host->current = 2;
        QVERIFY(refreshing.waitDone());
        QCOMPARE(figuresOf(2)->planId, 3);
        QCOMPARE(figuresOf(1), std::nullopt);
    }

    void withoutSessionNothingHappens() {
        m_world->tokens.setToken(std::nullopt);
        test::await(m_quota->refresh());
        test::await(m_quota->applyFromApi());
        QCOMPARE(test::await(m_quota->userInfo()), std::nullopt);
        // An empty journal shows that a missing token stops all three calls before anything is
        // sent.
        QVERIFY(m_panel->journal().entries().isEmpty());
        QVERIFY(m_host->messages.isEmpty());
    }

    // An account whose plan expired has no profile: the figures the user asks for still come, as they
    // say why, and nothing technical is shown.
    void withoutProfileTheUserStillGetsTheFigures() {
        m_host->current.reset();
        test::await(m_quota->applyFromApi());
        QVERIFY(m_host->messages.isEmpty());
        // The quiet variant has nowhere to store figures without a current profile, so it does not
        // even ask the panel.
        QVERIFY(m_panel->journal().entries().isEmpty());
        test::await(m_quota->refresh());
        QVERIFY(m_host->messages.isEmpty());
        QVERIFY(m_quota->accountProvider.value().has_value());
    }

    void failuresAreShownOrLogged_data() {
        QTest::addColumn<bool>("panelDown");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("panel closes on the call")
            << true << QStringList{"Network unavailable, please check your connection."};
        // A refused session shows no message from refresh; the user is led to the sign-in instead,
        // which the end of the test waits for.
        QTest::newRow("session refused") << false << QStringList{};
    }
    void failuresAreShownOrLogged() {
        QFETCH(bool, panelDown);
        QFETCH(QStringList, shown);
        if (panelDown) {
            // The fault is permanent because two calls must meet it, first the quiet one and then
            // refresh.
            m_panel->faults().always(kSubscribePath, Fault{.delivery = Delivery::close});
        } else {
            // The session is revoked on the panel's side alone, so the client still sends its
            // token and has it refused.
            m_panel->store().revokeSession(m_session);
        }
        test::LogCapture log;
        test::await(m_quota->applyFromApi());
        QVERIFY(m_host->messages.isEmpty());
        // The quiet variant leaves exactly one warning, whichever way the call failed.
        QCOMPARE(log.lines(LogLevel::warning).filter(QStringLiteral("applyV2boardQuotaFromApi: ")).size(), 1);
        // The refusal dropped the token; stored again, the user-facing refresh meets the same.
        m_world->tokens.setToken(m_session);
        test::await(m_quota->refresh());
        QCOMPARE(m_host->messages, shown);
        QCOMPARE(figuresOf(1), std::nullopt);
        if (!panelDown) {
            // The sign-in may be shown after refresh has finished, hence the wait. Two refusals
            // went before, so more than one showing is accepted.
            QVERIFY(test::waitUntil([&] { return m_world->signInShown >= 1; }));
        }
    }

    void accountRecordOrNothing() {
        QCOMPARE(test::await(m_quota->userInfo())->email, QStringLiteral("free@example.com"));
        // Queued after the first call has finished, the null record meets the second call, which
        // must give nothing and not a default record.
        m_panel->faults().queue(QStringLiteral("/user/info"), Fault{.body = test::q("{'data':null}")});
        QCOMPARE(test::await(m_quota->userInfo()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestAirportQuota)
#include "tst_airport_quota.moc"
