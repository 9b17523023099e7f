/*
 * Runs the profile, script and restore storage against a real SQLite file in a temporary
 * directory. A new Database is opened on an empty path before each test function and closed after
 * it, so no test sees rows of another. Tests write through the DAOs or the table helpers and block
 * on await until the write is done. They then read typed objects back, or query the raw columns
 * where the stored form itself matters. Raw UPDATE statements plant values that the typed writers
 * cannot express.
 */
#include "storage/database/conversions.h"
#include "storage/database/database.h"
#include "storage/database/database_test_support.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/database/scripts_dao.h"
#include "storage/database/tables.h"
#include "support/record_ids.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

// Writes the rule and its link to the profile in one call. The profile row must exist already,
// otherwise the call throws, as linkToAMissingProfileFails shows.
void addedRule(Database& database, qint64 profileId, qint64 ruleId) {
    const Rule rule{.id = ruleId, .value = QStringLiteral("DOMAIN,%1.com,DIRECT").arg(ruleId)};
    await(database.rulesDao().putProfileAddedRule(profileId, rule));
}

} // namespace

class TestProfilesDao : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the database is closed before its
    // directory is deleted.
    std::unique_ptr<Database> m_database;
    Database& db() { return *m_database; }

private Q_SLOTS:
    void init() {
        // The directory is shared by all tests of this class, so the previous test's file has to
        // go first. Before the first test there is nothing to remove, and the false result is
        // ignored.
        QFile::remove(m_dir.filePath(QStringLiteral("database.sqlite")));
        m_database = std::make_unique<Database>(m_dir.filePath(QStringLiteral("database.sqlite")));
    }
    void cleanup() { m_database.reset(); }

    void profileRoundTrip() {
        Profile p = profile(1, 3);
        p.currentGroupName = QStringLiteral("Proxy");
        p.url = QStringLiteral("https://sub.example/x");
        // The 750 ms here and the 999 µs in autoUpdateDuration are finer than what the table
        // keeps, which is whole seconds.
        p.lastUpdateDate = DateTime::parse(u"2025-03-04T12:00:00.750");
        p.subscriptionInfo =
            SubscriptionInfo{.upload = 1, .download = 2, .total = 3, .expire = 4, .planId = 5};
        p.autoUpdate = false;
        p.selectedMap.insert(QStringLiteral("Proxy"), QStringLiteral("日本"));
        p.unfoldSet.insert(QStringLiteral("Proxy"));
        p.overwriteType = OverwriteType::script;
        p.scriptId = 9;
        p.autoUpdateDuration = std::chrono::microseconds(3'600'000'999);
        await(put<ProfilesTable>(db(), toCompanion(p)));

        // Fractions are cut, not rounded: 12:00:00.750 comes back as 12:00:00, and 3,600,000,999
        // µs as 3600 s.
        Profile expected = p;
        expected.lastUpdateDate = DateTime::parse(u"2025-03-04T12:00:00.000");
        expected.autoUpdateDuration = std::chrono::seconds(3600);
        QCOMPARE(await(db().profilesDao().all().get()), QList<Profile>{expected});
        QCOMPARE(column(db(), R"(SELECT "auto_update" FROM "profiles")"), QStringList{"0"});
        QCOMPARE(column(db(), R"(SELECT "selected_map" FROM "profiles")"),
                 QStringList{"{\"Proxy\":\"日本\"}"});
    }

    void emptyAndAbsentValuesAreStored() {
        Profile withZeros = profile(1);
        // A subscription whose fields are all zero is not the same as no subscription: the first
        // is stored as a JSON object, the second as NULL, and both must survive reading back.
        withZeros.subscriptionInfo = SubscriptionInfo{};
        await(db().profilesDao().setAll({withZeros, profile(2)}));
        QCOMPARE(column(db(), R"(SELECT ifnull("subscription_info", 'NULL') FROM "profiles" ORDER BY "id")"),
                 (QStringList{R"({"upload":0,"download":0,"total":0,"expire":0,"planId":0})", "NULL"}));
        // In SQL, || gives NULL as soon as one operand is NULL, so "[]{}1" also proves that empty
        // sets and maps are stored as text. Both rows are equal, so the query needs no ORDER BY.
        QCOMPARE(column(db(), R"(SELECT "unfold_set" || "selected_map" || "auto_update" FROM "profiles")"),
                 (QStringList{"[]{}1", "[]{}1"}));
        const QList<Profile> read = await(db().profilesDao().all().get());
        QCOMPARE(read[0].subscriptionInfo, SubscriptionInfo{});
        QVERIFY(!read[1].subscriptionInfo);
        QVERIFY(read[1].unfoldSet.isEmpty() && read[1].selectedMap.isEmpty());
    }

    void autoUpdateOtherThanZeroOrOneIsRefused() {
        await(put<ProfilesTable>(db(), toCompanion(profile(1))));
        // A C++ bool cannot carry a 2, so the value is set by raw SQL. The statement itself
        // throws, which means the database keeps this rule and not the reading code.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 execute(db(), R"(UPDATE "profiles" SET "auto_update" = 2)"));
    }

    void unknownOverwriteTypeFailsTheWholeQuery() {
        await(db().profilesDao().setAll({profile(1), profile(2)}));
        // The database accepts the unknown text; the failure comes when the row is converted. One
        // bad row is enough to make the read throw, so profile 1 is not returned either.
        execute(db(), R"(UPDATE "profiles" SET "overwrite_type" = 'patch' WHERE "id" = 2)");
        QVERIFY_THROWS_EXCEPTION(RowError, await(db().profilesDao().all().get()));
    }

    void missingRequiredFieldIsNamed() {
        ProfilesCompanion form = toCompanion(profile(1));
        form.url = Value<QString>::absent();
        // Caught by hand because the message matters too: it must name the missing column. Nothing
        // may have been written by then, which the last check confirms.
        try {
            await(put<ProfilesTable>(db(), form));
            QFAIL("the write went through");
        } catch (const InvalidDataError& error) {
            QVERIFY(QString::fromUtf8(error.what())
                        .contains(QStringLiteral("• url: This value was required, but isn't present")));
        }
        QVERIFY(await(db().profilesDao().all().get()).isEmpty());
    }

    void allOrdersByPositionThenId() {
        // putAll keeps the positions given here. Profiles 2 and 4 have positions 0 and 1 and come
        // first; 1 and 3 have none and follow by id. An ascending sort in SQLite would put NULL
        // first, so the query has to place it last.
        await(db().profilesDao().putAll({toCompanion(profile(4, 1)), toCompanion(profile(3)),
                                         toCompanion(profile(2, 0)), toCompanion(profile(1))}));
        const QList<Profile> all = await(db().profilesDao().all().get());
        QCOMPARE(idsOf(all), (QList<qint64>{2, 4, 1, 3}));
        QCOMPARE(all[0].order, 0);
        QCOMPARE(all[2].order, std::nullopt);
    }

    void setAllNumbersAndDeletesTheRest() {
        await(db().profilesDao().setAll({profile(1), profile(2), profile(3)}));
        addedRule(db(), 3, 30);
        // The place in the list becomes the position, so 2 gets 0 and 1 gets 1. Profile 3 is not
        // listed and is deleted together with its link, while rule 30 itself stays in the rules
        // table.
        await(db().profilesDao().setAll({profile(2), profile(1)}));
        const QList<Profile> all = await(db().profilesDao().all().get());
        QCOMPARE(idsOf(all), (QList<qint64>{2, 1}));
        QCOMPARE(all[0].order, 0);
        QCOMPARE(all[1].order, 1);
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "profile_rule_mapping")"), QStringList{"0"});
        QCOMPARE(column(db(), R"(SELECT "id" FROM "rules")"), QStringList{"30"});

        await(db().profilesDao().setAll({}));
        QVERIFY(await(db().profilesDao().all().get()).isEmpty());
    }

    void upsertKeepsTheProfilesLinks() {
        await(db().profilesDao().setAll({profile(1)}));
        addedRule(db(), 1, 10);
        Profile renamed = profile(1);
        renamed.label = QStringLiteral("renamed");
        // Writing an existing id must update the row in place. Deleting and reinserting it would
        // take the profile's links along, as deleting a profile does.
        await(put<ProfilesTable>(db(), toCompanion(renamed)));
        QCOMPARE(await(db().rulesDao().allProfileAddedRules(1).get()).size(), 1);
        QCOMPARE(await(db().profilesDao().all().get()).first().label, QStringLiteral("renamed"));
    }

    void linkToAMissingProfileFails() {
        // The rule and the link are written as a unit: when the link fails, the rule is not left
        // behind.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, addedRule(db(), 404, 1));
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "rules")"), QStringList{"0"});
    }

    void scriptsRoundTrip() {
        const Script script{.id = 5,
                            .label = QStringLiteral("s"),
                            .lastUpdateTime = DateTime::parse(u"2025-01-01T08:00:01.999")};
        // setAllWithBatch gets no database, so it can only add to the batch; db().batch carries
        // the statements out.
        Batch batch;
        ScriptsDao::setAllWithBatch(batch, {script});
        await(db().batch(batch));
        Script expected = script;
        expected.lastUpdateTime = DateTime::parse(u"2025-01-01T08:00:01");
        QCOMPARE(await(db().scriptsDao().all().get()), QList<Script>{expected});
    }

    void restoreWithNothingWritesNothing() {
        await(db().profilesDao().setAll({profile(1)}));
        addedRule(db(), 1, 10);
        // Four empty lists mean there is nothing to restore, so existing rows stay.
        await(db().restore({}, {}, {}, {}));
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "profile_rule_mapping")"), QStringList{"1"});
    }

    void restoreWithProfilesOnlyEmptiesTheRest() {
        await(db().profilesDao().setAll({profile(1)}));
        addedRule(db(), 1, 10);
        // Once one list has content, the empty ones count as content too: rules and scripts are
        // emptied. Profiles are merged by default, so 1 stays beside 2.
        await(db().restore({profile(2)}, {}, {}, {}));
        QCOMPARE(idsOf(await(db().profilesDao().all().get())), (QList<qint64>{1, 2}));
        QCOMPARE(column(db(), R"(SELECT (SELECT count(*) FROM "rules") + (SELECT count(*) FROM "scripts"))"),
                 QStringList{"0"});

        // With the last argument true, profiles that are not in the list are deleted as well.
        await(db().restore({profile(3)}, {}, {}, {}, true));
        QCOMPARE(idsOf(await(db().profilesDao().all().get())), (QList<qint64>{3}));
    }

    void restoreWritesRulesAndLinks() {
        const QList<Rule> rules{{.id = 1, .value = "MATCH,DIRECT"}, {.id = 2, .value = "GEOIP,CN,DIRECT"}};
        // A link without a profile makes rule 1 global. Profile 7 adds rule 2 and disables rule 1,
        // so its combined list holds rule 2 alone, while the global list still shows rule 1.
        const QList<ProfileRuleLink> links{
            {.ruleId = 1},
            {.profileId = 7, .ruleId = 2, .scene = RuleScene::added, .order = QStringLiteral("a0")},
            {.profileId = 7, .ruleId = 1, .scene = RuleScene::disabled}};
        await(db().restore({profile(7)}, {}, rules, links));
        QCOMPARE(await(db().rulesDao().allAddedRules(7).get()),
                 (QList<Rule>{{.id = 2, .value = "GEOIP,CN,DIRECT", .order = QStringLiteral("a0")}}));
        QCOMPARE(await(db().rulesDao().get().get()), (QList<Rule>{{.id = 1, .value = "MATCH,DIRECT"}}));
    }

    // More rules than SQLite takes bound parameters in one statement.
    void restoreTakesAnyNumberOfRules() {
        QList<Rule> rules;
        QList<ProfileRuleLink> links;
        for (qint64 id = 1; id <= 33000; ++id) {
            rules.append(Rule{.id = id, .value = QStringLiteral("DOMAIN,%1.com,DIRECT").arg(id)});
            links.append(ProfileRuleLink{.ruleId = id});
        }
        await(db().restore({}, {}, rules, links));
        // Dropping rule 33000 makes the second restore delete a row while 32999 ids stay, still
        // above SQLite's usual limit of 32766 parameters.
        rules.removeLast();
        links.removeLast();
        await(db().restore({}, {}, rules, links));
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "profile_rule_mapping")"), QStringList{"32999"});
    }
};

// Starts a QCoreApplication without a GUI, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProfilesDao)
#include "tst_profiles_dao.moc"
