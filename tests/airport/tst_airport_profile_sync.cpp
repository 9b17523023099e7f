// The subscription as a profile, over a real database: the subscription profile the sync made updated in
// place under its id, the user's own profiles never touched, the rules and overwrite choice kept in the
// preferences from a sign-out to the next sign-in (and when the download fails), and global rules left
// where they are.

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "l10n/app_localizations.h"
#include "storage/database/rules_dao.h"
#include "support/fake_airport_host.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "support/wait.h"

#include <QTest>

using namespace nelmo;
using standin_panel::Fault;

namespace {

// The address sync() passes. A stored profile with this same address counts as the subscription
// even when no profile id is remembered in the preferences.
const QString kSubscribeUrl = QStringLiteral("http://127.0.0.1:9/sub?token=s");
// The free account of the stand-in's demo data: plan 3, 512 MiB up and down of 1 GiB, no expiry.
const QString kFreeAccount = QStringLiteral("free@example.com");
// The first two figures add up to the third, so this account has used all its traffic;
// aPlanThatBecomesUsableBringsItsProfile starts from that state.
const SubscriptionInfo kFreeAccountFigures{536870912, 536870912, 1073741824, 0, 3};
// Beyond 2^53: exact only when no reader passes through a double.
constexpr qint64 kBigRuleId = 9007199254740993;

// The default label differs from the one sync() passes, so a changed label shows that the sync
// wrote it.
Profile storedProfile(qint64 id, const QString& url, const QString& label = QStringLiteral("old")) {
    Profile profile;
    profile.id = id;
    profile.label = label;
    profile.url = url;
    profile.autoUpdateDuration = std::chrono::hours(24);
    return profile;
}

Rule rule(qint64 id, const char* line, std::optional<QString> order = std::nullopt) {
    return {id, QString::fromUtf8(line), std::move(order)};
}

} // namespace

// Each test, and each row of a data-driven one, gets its own panel, preferences, database and host
// from init. The quota is built over the host and the panel's API, and the sync over both of these
// plus the rules and preferences, so the members are created from the top down and released in
// reverse by cleanup.
class TestAirportProfileSync : public QObject {
    Q_OBJECT

    std::unique_ptr<test::StandinPanelFixture> m_panel;
    std::unique_ptr<test::PanelClientWorld> m_world;
    // Kept apart from the token store, which a sign-out empties, so that a test can still check
    // which session the panel was told to end.
    QString m_session;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<test::FakeAirportHost> m_host;
    std::unique_ptr<AirportQuota> m_quota;
    std::unique_ptr<AirportProfileSync> m_sync;

    RulesDao& rules() { return m_database->rulesDao(); }
    Preferences& preferences() { return m_world->preferences; }

    // Without a profile id the rule is global and has no scene; with one it is stored in the scene
    // that addedRules reads back.
    void addRule(const Rule& added, std::optional<qint64> profileId) {
        test::await(rules().put(added, profileId, profileId ? std::optional(RuleScene::added) : std::nullopt,
                                added.order));
    }
    QList<Rule> addedRules(qint64 profileId) {
        return test::await(rules().allProfileAddedRules(profileId).get());
    }
    // The email becomes the profile's label. What the sync throws comes out of the await here,
    // which failedUpdateOfTheSingleProfileIsPassedOn relies on.
    void sync() { test::await(m_sync->syncAirportSubscription(QStringLiteral("me@x.io"), kSubscribeUrl)); }
    // The only profile after a replacement.
    Profile onlyProfile() {
        // A failed QCOMPARE executes a plain return, which would not compile in a function
        // returning a Profile, so it gets a void lambda of its own. The caller carries on after
        // the failure, and value(0) then yields a default profile for an empty list where first()
        // would be invalid.
        [&] { QCOMPARE(m_host->list.size(), 1); }();
        return m_host->list.value(0);
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void init() {
        // The panel comes first because the client world is built on its address; the database
        // file in turn lies in that world's home.
        m_panel = std::make_unique<test::StandinPanelFixture>();
        m_world = std::make_unique<test::PanelClientWorld>(QStringList{m_panel->base()});
        m_session = m_panel->signIn(kFreeAccount);
        m_world->tokens.setToken(m_session);
        m_database = std::make_unique<Database>(m_world->home.filePath(QStringLiteral("database.sqlite")));
        m_host = std::make_unique<test::FakeAirportHost>(*m_database);
        m_quota = std::make_unique<AirportQuota>(*m_host, m_world->api);
        m_sync =
            std::make_unique<AirportProfileSync>(*m_host, rules(), preferences(), m_world->api, *m_quota);
    }
    // Whatever works on the database goes before it is closed, and the world that holds its file
    // goes after.
    void cleanup() {
        m_sync.reset();
        m_quota.reset();
        m_host.reset();
        test::await(m_database->close());
        m_database.reset();
        m_world.reset();
        m_panel.reset();
    }

    // Both rows expect the same call: a label the user sees as different neither blocks the update
    // nor leads to a second profile.
    void singleSubscriptionIsUpdatedInPlace_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("updated");
        QTest::newRow("same label") << "me@x.io"
                                    << "update 1 me@x.io loading";
        QTest::newRow("other label replaced") << "old"
                                              << "update 1 me@x.io loading";
    }
    void singleSubscriptionIsUpdatedInPlace() {
        QFETCH(QString, label);
        QFETCH(QString, updated);
        m_host->store({storedProfile(1, kSubscribeUrl, label)}, std::nullopt);
        addRule(rule(11, "DOMAIN,a.com,DIRECT", QStringLiteral("a0")), 1);
        // Planted to show that an update in place does not use up rules kept for a newly added
        // profile.
        preferences().setAirportPreservedLocalRulesPayload(QStringLiteral("{}"));
        sync();
        QCOMPARE(m_host->calls, QStringList{updated});
        const Profile profile = onlyProfile();
        QCOMPARE(profile.id, 1);
        QCOMPARE(m_host->current, 1);
        QCOMPARE(addedRules(1), QList<Rule>{rule(11, "DOMAIN,a.com,DIRECT", QStringLiteral("a0"))});
        // The panel's figures, its plan id included.
        QCOMPARE(profile.subscriptionInfo, kFreeAccountFigures);
        // Taking removes the payload, so this check can be made just once, at the end.
        QCOMPARE(preferences().takeAirportPreservedLocalRulesPayload(), QStringLiteral("{}"));
    }

    // An existing profile's failed update reaches the caller as an exception, unlike the failed
    // first download in failedDownloadKeepsTheCarriedRules, which ends as a message.
    void failedUpdateOfTheSingleProfileIsPassedOn() {
        m_host->store({storedProfile(1, kSubscribeUrl)}, 1);
        // The co_return after the throw is never reached, but it makes the lambda a coroutine: the
        // exception is then stored in the task and appears when that is awaited, as with a real
        // download, not at the call itself.
        m_host->download = [](Profile) -> QCoro::Task<Profile> {
            throw std::runtime_error("download failed");
            co_return {};
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sync());
        // The exception leaves the sync before the panel is asked for the account's figures.
        QCOMPARE(m_panel->journal().count("GET", QStringLiteral("/user/getSubscribe")), 0);
    }

    // Profile 2 is found through the remembered id, since its old address no longer matches.
    // Keeping the id is what keeps rule 11 attached, as rules are linked to a profile by its id.
    void theOwnedProfileKeepsItsIdWhenItsAddressChanges() {
        Profile user = storedProfile(1, QStringLiteral("http://127.0.0.1:9/mine"), QStringLiteral("mine"));
        m_host->store({user, storedProfile(2, QStringLiteral("http://127.0.0.1:9/sub?token=old"))}, 2);
        preferences().setAirportProfileId(2);
        addRule(rule(11, "DOMAIN,a.com,DIRECT"), 2);
        sync();
        QCOMPARE(m_host->calls, QStringList{"update 2 me@x.io loading"});
        QCOMPARE(m_host->list.size(), 2);
        // Compares the whole profile, so a change to any compared field of the user's own one
        // would show.
        QCOMPARE(m_host->list.at(0), user);
        QCOMPARE(m_host->list.at(1).url, kSubscribeUrl);
        QCOMPARE(addedRules(2), QList<Rule>{rule(11, "DOMAIN,a.com,DIRECT")});
        QCOMPARE(m_host->current, 2);
    }

    // No id is remembered and the only stored address is another one, so the sync has nothing to
    // update and must add a profile beside the user's.
    void userProfilesStayAndTheSubscriptionIsAdded() {
        Profile local = storedProfile(1, QStringLiteral("http://127.0.0.1:9/mine"));
        // A script overwrite on the user's profile must not spread to the added one, which is
        // expected to be standard below.
        local.overwriteType = OverwriteType::script;
        local.scriptId = 7;
        m_host->store({local}, 1);
        addRule(rule(kBigRuleId, "DOMAIN,a.com,DIRECT", QStringLiteral("a1")), 1);
        sync();
        QCOMPARE(m_host->list.size(), 2);
        QCOMPARE(m_host->list.first(), local);
        QCOMPARE(addedRules(1), QList<Rule>{rule(kBigRuleId, "DOMAIN,a.com,DIRECT", QStringLiteral("a1"))});
        const Profile added = m_host->list.last();
        QCOMPARE(added.url, kSubscribeUrl);
        QCOMPARE(added.label, QStringLiteral("me@x.io"));
        QCOMPARE(added.autoUpdateDuration, std::chrono::microseconds(std::chrono::hours(24)));
        QCOMPARE(added.overwriteType, OverwriteType::standard);
        // Remembering the id is what lets the second sync below update this profile and not add a
        // third.
        QCOMPARE(preferences().getAirportProfileId(), added.id);
        // A sign-in shows the subscription; becoming current sets it up, a forced apply besides would set
        // it up a second time.
        QCOMPARE(m_host->calls, (QStringList{"add me@x.io", QStringLiteral("current %1").arg(added.id)}));

        // The next start updates that one in place and leaves the user's choice of profile alone.
        m_host->setCurrentProfileId(1);
        // Cleared after the switch to profile 1, so the list holds just what the next sync does.
        m_host->calls.clear();
        sync();
        QCOMPARE(m_host->calls, QStringList{QStringLiteral("update %1 me@x.io loading").arg(added.id)});
        QCOMPARE(m_host->list.size(), 2);
        QCOMPARE(m_host->current, 1);
    }

    // Rules 21 and 22 have the same line under different ids. Sign-out collects them profile by
    // profile and compares the text, so 21 from profile 1 stays although profile 2 is current; 23
    // follows with its missing order intact. Rule 30 belongs to no profile and is neither
    // collected nor deleted.
    void firstCopyOfALineWinsAndGlobalRulesStayGlobal() {
        m_host->store({storedProfile(1, {}), storedProfile(2, {})}, 2);
        addRule(rule(21, "DOMAIN,x.com,DIRECT", QStringLiteral("b0")), 1);
        addRule(rule(22, "DOMAIN,x.com,DIRECT", QStringLiteral("c0")), 2);
        addRule(rule(23, "DOMAIN,y.com,DIRECT"), 2);
        addRule(rule(30, "GEOIP,CN,DIRECT"), std::nullopt);
        test::await(m_sync->airportLogout());
        // With no email given, the added profile's label falls back to the general one checked
        // below.
        test::await(m_sync->syncAirportSubscription({}, kSubscribeUrl));
        const Profile added = onlyProfile();
        QCOMPARE(added.label, QStringLiteral("Profile"));
        QCOMPARE(addedRules(added.id), (QList<Rule>{rule(21, "DOMAIN,x.com,DIRECT", QStringLiteral("b0")),
                                                    rule(23, "DOMAIN,y.com,DIRECT")}));
        QCOMPARE(test::await(rules().get().get()), QList<Rule>{rule(30, "GEOIP,CN,DIRECT")});
    }

    // Each row gives a stored payload and what the added profile should have after it: overwrite
    // type, script id and number of linked rules.
    void keptRulesServeTheNextSignIn_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<OverwriteType>("type");
        QTest::addColumn<std::optional<qint64>>("scriptId");
        QTest::addColumn<qsizetype>("carried");
        QTest::newRow("script and two rules")
            << QString::fromUtf8(
                   test::q("{'rules':[{'id':9007199254740993,'value':'DOMAIN,a.com,DIRECT','order':'a1'},"
                           "{'id':5,'value':'DOMAIN,b.com,DIRECT','order':null}],"
                           "'overwriteType':'script','scriptId':7}"))
            << OverwriteType::script << std::optional<qint64>(7) << qsizetype(2);
        // The payload is valid JSON without a rules list, which counts as no rules; the script id
        // does not come through either.
        QTest::newRow("unknown overwrite type is standard")
            << QString::fromUtf8(test::q("{'overwriteType':'weird','scriptId':'7'}"))
            << OverwriteType::standard << std::optional<qint64>() << qsizetype(0);
        QTest::newRow("not JSON") << "not json" << OverwriteType::standard << std::optional<qint64>()
                                  << qsizetype(0);
    }
    void keptRulesServeTheNextSignIn() {
        QFETCH(QString, payload);
        QFETCH(OverwriteType, type);
        QFETCH(std::optional<qint64>, scriptId);
        QFETCH(qsizetype, carried);
        preferences().setAirportPreservedLocalRulesPayload(payload);
        // Has to exist before the sync, or the parser's warning would be missed.
        test::LogCapture log;
        sync();
        const Profile added = onlyProfile();
        QCOMPARE(added.overwriteType, type);
        QCOMPARE(added.scriptId, scriptId);
        const QList<Rule> linked = addedRules(added.id);
        QCOMPARE(linked.size(), carried);
        if (carried > 0) {
            // The id is above 2^53, where a double would round it to 9007199254740992, so equality
            // proves it was read as an integer.
            QCOMPARE(linked.first(), rule(kBigRuleId, "DOMAIN,a.com,DIRECT", QStringLiteral("a1")));
        }
        // A profile was added, so the payload is used up, even one that could not be read;
        // otherwise the next sign-in would meet it again.
        QCOMPARE(preferences().takeAirportPreservedLocalRulesPayload(), std::nullopt);
        // Only text that is not JSON is worth a warning; an unknown overwrite type passes
        // silently.
        QCOMPARE(log.lines(LogLevel::warning)
                     .filter(QStringLiteral("parseAirportPreservedLocalRulesSnap: "))
                     .size(),
                 payload == u"not json" ? 1 : 0);
    }

    // A first download that fails adds no profile, remembers no id and shows the error as a
    // message. The payload must survive this, since it is the only copy of the rules after a
    // sign-out; the second sync proves that it did.
    void failedDownloadKeepsTheCarriedRules() {
        preferences().setAirportPreservedLocalRulesPayload(QString::fromUtf8(
            test::q("{'rules':[{'id':9007199254740993,'value':'DOMAIN,a.com,DIRECT','order':'a1'}]}")));
        // Copied before it is replaced, so the retry can run with the host's usual download.
        const test::FakeAirportHost::Download working = m_host->download;
        m_host->download = [](Profile) -> QCoro::Task<Profile> {
            throw std::runtime_error("The server is unreachable");
            co_return {};
        };
        sync();
        QVERIFY(m_host->list.isEmpty());
        QCOMPARE(m_host->messages, QStringList{"The server is unreachable"});
        QCOMPARE(preferences().getAirportProfileId(), std::nullopt);

        m_host->download = working;
        sync();
        QCOMPARE(addedRules(onlyProfile().id),
                 QList<Rule>{rule(kBigRuleId, "DOMAIN,a.com,DIRECT", QStringLiteral("a1"))});
    }

    // The rule sits on profile 1 and the script choice on current profile 2, so the expected
    // payload joins the rules of one with the overwrite settings of the other.
    void signOutTellsThePanelKeepsTheRulesAndDeletesTheProfiles() {
        Profile current = storedProfile(2, kSubscribeUrl);
        current.overwriteType = OverwriteType::script;
        current.scriptId = 7;
        m_host->store({storedProfile(1, {}), current}, 2);
        addRule(rule(kBigRuleId, "DOMAIN,a.com,DIRECT", QStringLiteral("a1")), 1);
        QStringList seenAtDeletion;
        // Runs before each deletion and records the state at that moment. Rules must be saved
        // before their profile goes, or a sign-out broken off halfway would lose them.
        m_host->beforeDelete = [&](qint64) {
            const std::optional<QString> payload = preferences().takeAirportPreservedLocalRulesPayload();
            seenAtDeletion.append(
                QStringLiteral("token %1, payload %2")
                    .arg(m_world->tokens.token() ? "kept" : "gone", payload.value_or("none")));
            // Reading the payload removed it, so it is put back for the sign-out still under way
            // and for the second deletion.
            if (payload) {
                preferences().setAirportPreservedLocalRulesPayload(*payload);
            }
        };
        preferences().setAirportProfileId(2);
        test::await(m_sync->airportLogout());
        QCOMPARE(preferences().getAirportProfileId(), std::nullopt);
        QCOMPARE(m_panel->journal().count("GET", QStringLiteral("/user/logout")), 1);
        // The token is gone locally by the first deletion, yet the logout request must still carry
        // it, or the panel could not tell which session to revoke.
        QCOMPARE(m_panel->journal().last(QStringLiteral("/user/logout"))->header("Authorization"),
                 m_session.toUtf8());
        QVERIFY(m_panel->store().isRevoked(m_session));
        QVERIFY(m_host->list.isEmpty());
        // One entry for each of the two profiles; the first is compared because it shows what was
        // in place before anything was deleted.
        QCOMPARE(seenAtDeletion.size(), 2);
        QCOMPARE(
            seenAtDeletion.first(),
            QStringLiteral("token gone, payload ") +
                QString::fromUtf8(test::q("{'rules':[{'id':9007199254740993,'value':'DOMAIN,a.com,DIRECT',"
                                          "'order':'a1'}],'overwriteType':'script','scriptId':7}")));
    }

    // A plan that becomes usable again (a renewal, a traffic reset) brings its profile without a restart;
    // once in step a refresh downloads nothing more.
    void aPlanThatBecomesUsableBringsItsProfile() {
        // 512 MiB up and 512 MiB down exhaust the 1 GiB, so this refresh brings no profile, and it
        // stays quiet about it.
        test::await(m_sync->refreshAccount());
        QVERIFY(m_host->list.isEmpty());
        QCOMPARE(m_host->messages, QStringList{});
        auto* account = m_panel->store().findAccountByEmail(kFreeAccount);
        // Changes the panel's own record, as a traffic reset would; the client learns of it at the
        // next refresh.
        account->upload = account->download = 0;
        test::await(m_sync->refreshAccount());
        // This address comes from the account the panel returned, not from the constant that
        // sync() passes.
        QCOMPARE(onlyProfile().url, m_quota->accountProvider.value()->subscribeUrl);
        // Drops the calls that added the profile, so an empty list after the third refresh means
        // nothing was downloaded again.
        m_host->calls.clear();
        test::await(m_sync->refreshAccount());
        QCOMPARE(m_host->calls, QStringList{});
    }

    // Two rules at once: a panel that answers with an error does not stop the local sign-out, and
    // with no profiles to collect from, the earlier payload is not overwritten by an empty one.
    // The payload comes back word for word, although it is not JSON.
    void signOutWithoutProfilesKeepsAnEarlierPayload() {
        m_panel->faults().always(QStringLiteral("/user/logout"),
                                 Fault{.status = 500, .body = test::q("{'message':'Server error'}")});
        preferences().setAirportPreservedLocalRulesPayload(QStringLiteral("earlier"));
        test::await(m_sync->airportLogout());
        QCOMPARE(m_world->tokens.token(), std::nullopt);
        QCOMPARE(preferences().takeAirportPreservedLocalRulesPayload(), QStringLiteral("earlier"));
    }
};

// Runs the tests on a QCoreApplication, which gives the awaited tasks an event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestAirportProfileSync)
#include "tst_airport_profile_sync.moc"
