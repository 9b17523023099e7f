// The airport end to end, headless: a sign-in at the stand-in panel, its subscription made the only
// profile (downloaded from the panel and checked by the stand-in core), rules the user adds to it, a
// sign-out that keeps them, and the next sign-in whose new profile has them again.

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "airport/v2board_client.h"
#include "l10n/app_localizations.h"
#include "storage/database/rules_dao.h"
#include "support/built_programs.h"
#include "support/fake_airport_host.h"
#include "support/file_contents.h"
#include "support/panel_client_world.h"
#include "support/standin_link.h"
#include "support/standin_panel.h"
#include "support/standin_record.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;

namespace {

const QString kDemoAccount = QStringLiteral("demo@example.com");

} // namespace

class TestAirportEndToEnd : public QObject {
    Q_OBJECT

    // First: the home of the test, which the process's paths take at their first use.
    std::unique_ptr<test::PanelClientWorld> m_world;
    std::unique_ptr<test::StandinPanelFixture> m_panel;
    test::StandinLink m_link;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<test::FakeAirportHost> m_host;
    std::unique_ptr<AirportQuota> m_quota;
    std::unique_ptr<AirportProfileSync> m_sync;

    QString recordPath() const { return m_world->home.filePath(QStringLiteral("record.jsonl")); }

    // The sign-in form's steps: the token, the subscription, the profiles in step with it.
    QString signIn() {
        V2boardClient client(m_world->api);
        const QString token = test::await(client.login(kDemoAccount, QStringLiteral("password123")));
        m_world->api.session().setToken(token);
        const V2SubscribeData subscription = test::await(client.getSubscribe(token));
        test::await(m_sync->syncAirportSubscription(subscription.email, subscription.subscribeUrl), 30000);
        return token;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::standinCoreBuilt()) {
            QSKIP("the stand-in core is not built");
        }
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_world = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        qputenv("NELMO_STANDIN_RECORD", recordPath().toUtf8());
        m_link.create();
        QCOMPARE(test::await(m_link.service().preload(), 20000), QString());
        m_database = std::make_unique<Database>(m_world->home.filePath(QStringLiteral("database.sqlite")));
        m_host = std::make_unique<test::FakeAirportHost>(*m_database);
        // The download of the running application: from the subscription address, checked by the core.
        m_host->download = [this](Profile profile) -> QCoro::Task<Profile> {
            auto updating = m_link.controller().profileFiles().update(profile);
            co_return (co_await updating).profile;
        };
        m_quota = std::make_unique<AirportQuota>(*m_host, m_world->api);
        m_sync = std::make_unique<AirportProfileSync>(*m_host, m_database->rulesDao(), m_world->preferences,
                                                      m_world->api, *m_quota);
    }

    void localRulesOutliveASignOut() {
        const QString firstSession = signIn();
        QCOMPARE(m_host->list.size(), 1);
        const Profile first = m_host->list.first();
        QCOMPARE(first.label, kDemoAccount);
        QCOMPARE(first.url, m_panel->panel().origin() + QStringLiteral("/sub?token=demo-subscription-token"));
        QCOMPARE(m_host->current, first.id);
        // The panel's plan, not the download header's 0.
        QCOMPARE(first.subscriptionInfo->planId, 1);
        QVERIFY(test::readFile(m_link.controller().profileFiles().getFile(first, false)).contains("proxies"));
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("validateConfig")), 1);

        // The user's own rules.
        const QList<Rule> own{Rule{9007199254740993, QStringLiteral("DOMAIN,intranet.example,DIRECT"), "a1"},
                              Rule{77, QStringLiteral("DOMAIN-SUFFIX,ads.example,REJECT"), "a0"}};
        for (const Rule& rule : own) {
            test::await(m_database->rulesDao().putProfileAddedRule(first.id, rule, rule.order));
        }

        test::await(m_sync->airportLogout());
        QVERIFY(m_panel->store().isRevoked(firstSession));
        QCOMPARE(m_world->tokens.token(), std::nullopt);
        QVERIFY(m_host->list.isEmpty());

        const QString secondSession = signIn();
        QVERIFY(secondSession != firstSession);
        QCOMPARE(m_host->list.size(), 1);
        const Profile second = m_host->list.first();
        QVERIFY(second.id != first.id);
        QCOMPARE(test::await(m_database->rulesDao().allProfileAddedRules(second.id).get()), own);
        QCOMPARE(m_panel->journal().count("GET", QStringLiteral("/sub")), 2);
        QCOMPARE(test::recordedMethods(recordPath()).count(QStringLiteral("validateConfig")), 2);
        QCOMPARE(m_world->preferences.takeAirportPreservedLocalRulesPayload(), std::nullopt);
    }

    void cleanupTestCase() {
        m_sync.reset();
        m_quota.reset();
        m_host.reset();
        if (m_database) {
            test::await(m_database->close());
        }
        m_database.reset();
        m_link.retire();
    }
};

QTEST_GUILESS_MAIN(TestAirportEndToEnd)
#include "tst_airport_end_to_end.moc"
