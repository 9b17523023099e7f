/*
 * Checks how global rules and a profile's own rules are merged, ordered by text keys and hidden by
 * disabling links. Most tests start from the same small set of rules built by fill() and compare
 * lists of ids, since the order of the list is the main result. Others cover the return values of
 * link changes, a query that is watched while links change, and the index SQLite picks. Every test
 * gets a new database file.
 */
#include "storage/database/conversions.h"
#include "storage/database/database.h"
#include "storage/database/database_test_support.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "support/record_ids.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

constexpr qint64 P = 1;
// The raw SQL in deletingAGlobalRuleTakesAllItsLinks spells G3 as 13, so a change here has to be
// made there too.
constexpr qint64 G1 = 11, G2 = 12, G3 = 13, A1 = 21, A2 = 22;

// Leaves the order key unset. Keys belong to the link between rule and profile and are given
// afterwards by order or orderProfileAddedRule.
Rule rule(qint64 id) {
    return {.id = id, .value = QStringLiteral("DOMAIN,r%1.com,DIRECT").arg(id)};
}

} // namespace

class TestRulesDao : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    QString path() const { return m_dir.filePath(QStringLiteral("database.sqlite")); }
    Database& db() { return *m_database; }
    RulesDao& rules() { return m_database->rulesDao(); }

    // Global G1 (key a1), G2 and G3 (no key), G3 switched off in P; P's own A1 (key a0) and A2 (key a2).
    void fill() {
        // The profile has to come first, because links to it are refused while its row is missing.
        await(db().profilesDao().setAll({profile(P)}));
        for (qint64 id : {G1, G2, G3}) {
            await(rules().put(rule(id)));
        }
        // Ordering changes an existing link and creates none, so each rule is put before its key
        // is set.
        await(rules().order(QStringLiteral("a1"), G1));
        await(rules().putDisabledLink(P, G3));
        await(rules().putProfileAddedRule(P, rule(A1)));
        await(rules().putProfileAddedRule(P, rule(A2)));
        await(rules().orderProfileAddedRule(P, QStringLiteral("a0"), A1));
        await(rules().orderProfileAddedRule(P, QStringLiteral("a2"), A2));
    }

private Q_SLOTS:
    void init() {
        QFile::remove(path());
        m_database = std::make_unique<Database>(path());
    }
    void cleanup() { m_database.reset(); }

    void addedRulesPutGlobalsFirstAndSkipDisabled() {
        fill();
        const QList<Rule> all = await(rules().allAddedRules(P).get());
        // Globals come before the profile's own rules whatever their keys are. Within a group,
        // larger keys come first and rules without a key last: G1 (a1), G2 (none), then A2 (a2),
        // A1 (a0). G3 is left out because P disables it.
        QCOMPARE(idsOf(all), (QList<qint64>{G1, G2, A2, A1}));
        QCOMPARE(all[0].order, QStringLiteral("a1"));
        QCOMPARE(all[1].order, std::nullopt);
        // Disabling concerns one profile, so the global list still contains G3.
        QCOMPARE(idsOf(await(rules().get().get())), (QList<qint64>{G1, G3, G2}));
        QCOMPARE(idsOf(await(rules().allProfileDisabledRules(P).get())), QList<qint64>{G3});
    }

    void profileRulesFollowTheirKeys() {
        fill();
        QCOMPARE(idsOf(await(rules().allProfileAddedRules(P).get())), (QList<qint64>{A2, A1}));
        // The result is the number of links changed. Key a3 is larger than a2, so A1 moves in
        // front of A2; rule 23, put without a key, then goes to the end.
        QCOMPARE(await(rules().orderProfileAddedRule(P, QStringLiteral("a3"), A1)), 1);
        QCOMPARE(idsOf(await(rules().allProfileAddedRules(P).get())), (QList<qint64>{A1, A2}));
        await(rules().putProfileAddedRule(P, rule(23)));
        QCOMPARE(idsOf(await(rules().allProfileAddedRules(P).get())), (QList<qint64>{A1, A2, 23}));
    }

    void orderingAMissingLinkChangesNothing() {
        fill();
        // G1 has a global link but is not one of P's added rules, so no link matches. The global
        // link must not receive the key either, hence the search for a9 in the whole table.
        QCOMPARE(await(rules().orderProfileAddedRule(P, QStringLiteral("a9"), G1)), 0);
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "profile_rule_mapping" WHERE "order" = 'a9')"),
                 QStringList{"0"});
    }

    void disabledLinkIsDeletedOnce() {
        fill();
        // The result says whether a link was there to delete, so the second call gives false.
        QVERIFY(await(rules().delDisabledLink(P, G3)));
        QVERIFY(!await(rules().delDisabledLink(P, G3)));
        // G2 and G3 tie (no keys), so their order is SQLite's.
        QList<qint64> all = idsOf(await(rules().allAddedRules(P).get()));
        // Sorts positions 1 and 2 alone; that G1 leads and A2, A1 close the list is still checked
        // as returned.
        std::sort(all.begin() + 1, all.begin() + 3);
        QCOMPARE(all, (QList<qint64>{G1, G2, G3, A2, A1}));
    }

    void deletingAGlobalRuleTakesAllItsLinks() {
        fill();
        // G3 has two links, its global one and the one that disables it in P, and both must go
        // with the rule.
        await(rules().delAll({G3}));
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "rules" WHERE "id" = 13)"), QStringList{"0"});
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "profile_rule_mapping" WHERE "rule_id" = 13)"),
                 QStringList{"0"});
        // An empty list deletes nothing: of the five rules from fill(), four remain after G3.
        await(rules().delAll({}));
        QCOMPARE(column(db(), R"(SELECT count(*) FROM "rules")"), QStringList{"4"});
    }

    // Putting a rule that exists already, before any row was inserted through the connection, still
    // writes its link.
    void puttingAnExistingRuleAlwaysWritesItsLink() {
        await(db().profilesDao().setAll({profile(P)}));
        await(rules().put(rule(G1)));
        // On a new connection SQLite's last insert id is still 0, and updating an existing rule
        // does not change it. Writing the link must therefore not depend on that id after the rule
        // is put.
        m_database = std::make_unique<Database>(path());
        QVERIFY(await(rules().putProfileAddedRule(P, rule(G1))) != 0);
        QCOMPARE(idsOf(await(rules().allProfileAddedRules(P).get())), QList<qint64>{G1});
        QCOMPARE(idsOf(await(rules().get().get())), QList<qint64>{G1});
    }

    void puttingARuleAgainClearsItsKey() {
        fill();
        Rule edited = rule(A2);
        edited.value = QStringLiteral("DOMAIN,edited.com,DIRECT");
        // The put rewrites the link without a key, so A2 loses a2 and falls behind A1, whose key
        // is a0.
        await(rules().putProfileAddedRule(P, edited));
        const QList<Rule> added = await(rules().allProfileAddedRules(P).get());
        QCOMPARE(idsOf(added), (QList<qint64>{A1, A2}));
        QCOMPARE(added[1].value, edited.value);
        QCOMPARE(added[1].order, std::nullopt);
    }

    void watchedRulesFollowLinkChanges() {
        fill();
        QList<QList<qint64>> seen;
        auto watch =
            rules().allAddedRules(P).watch([&](const QList<Rule>& list) { seen.append(idsOf(list)); });
        // Waiting for the first list before writing ties each later list to one change.
        QVERIFY(waitUntil([&] { return seen.size() == 1; }));
        await(rules().putDisabledLink(P, G1));
        QVERIFY(waitUntil([&] { return seen.size() == 2; }));
        QCOMPARE(seen.last(), (QList<qint64>{G2, A2, A1}));
        // This write names profiles only, but P's links vanish with P, and the watch must notice
        // that. With no disabling links left, all three globals appear; G2 and G3 have no keys, so
        // they are sorted before comparing.
        await(db().profilesDao().setAll({}));
        QVERIFY(waitUntil([&] { return seen.size() == 3; }));
        std::sort(seen.last().begin() + 1, seen.last().end());
        QCOMPARE(seen.last(), (QList<qint64>{G1, G2, G3}));
    }

    void profileRuleQueriesUseTheIndex() {
        // Takes the SQL from the query itself, so the plan belongs to the statement the DAO really
        // runs. The bound values are the profile id and the scene, in that order.
        const std::string sql = rules().allProfileAddedRules(P).sql();
        const QStringList plan = await(db().read<QStringList>([sql](Connection& c) {
            return c.select<QString>("EXPLAIN QUERY PLAN " + sql, {std::int64_t(P), std::string("added")},
                                     [](const SQLite::Statement& s) {
                                         // Column 3 of EXPLAIN QUERY PLAN is the readable detail,
                                         // which names the index used.
                                         return QString::fromStdString(s.getColumn(3).getString());
                                     });
        }));
        QVERIFY2(plan.join(u'\n').contains(QStringLiteral("idx_profile_scene_order")),
                 qPrintable(plan.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestRulesDao)
#include "tst_rules_dao.moc"
