/*
 * Reads rules through their links and keeps the two tables in step. A rule's value sits in one
 * table, while its profile, scene and place sit in the link table, so one rule can appear in
 * several lists with a different place in each. The queries join both tables and carry the link's
 * order key into the returned rule. Writes that store a rule with its link do so in one
 * transaction, rule first, because the link refers to it. A link's id comes from `link.key()`,
 * which lookups, deletes and upserts share.
 */
#include "storage/database/rules_dao.h"

#include "common/indexing.h"
#include "storage/database/conversions.h"
#include "storage/database/tables.h"

namespace nelmo {

namespace {

// Both tables are watched, since a list changes when a rule's value is edited as well as when a
// link is added, moved or removed.
const QSet<QString> kRuleTables{QStringLiteral("rules"), QStringLiteral("profile_rule_mapping")};

// The rule's columns and its link's order key.
const std::string kSelectRulesWithOrder =
    "SELECT " + selectColumns<RulesTable>("r") +
    R"(, "l"."order" FROM "rules" AS "r" INNER JOIN "profile_rule_mapping" AS "l" ON "l"."rule_id" = "r"."id" )";

// The rule's id and value are columns 0 and 1, so the order key that the SELECT appends is column
// 2.
Rule ruleWithOrder(const SQLite::Statement& row) {
    return toRule(readRow<RawRule>(row), fromSql<std::optional<QString>>(row.getColumn(2)));
}

} // namespace

Query<Rule> RulesDao::get(std::optional<qint64> profileId, std::optional<RuleScene> scene) const {
    // Without a profile the `scene` argument plays no part: links that belong to no profile are
    // listed whatever their scene.
    std::string where = R"(WHERE "l"."profile_id" IS NULL)";
    SqlParams params;
    if (profileId) {
        where = R"(WHERE "l"."profile_id" = ?1 AND "l"."scene" IS NOT NULL AND "l"."scene" = ?2)";
        // With a profile but no scene, ?2 is null. A comparison with null is never true in SQL, so
        // the list is then empty.
        params = {toSql(*profileId), toSql(scene)};
    }
    // The link id breaks ties, which keeps links with equal or missing keys in a stable order.
    return {m_database,
            kSelectRulesWithOrder + where + R"( ORDER BY "l"."order" DESC NULLS LAST, "l"."id" DESC)", params,
            kRuleTables, ruleWithOrder};
}

Query<Rule> RulesDao::allProfileAddedRules(qint64 profileId) const {
    return get(profileId, RuleScene::added);
}

Query<Rule> RulesDao::allProfileDisabledRules(qint64 profileId) const {
    return get(profileId, RuleScene::disabled);
}

// Lists the rules without a profile first, then the profile's own added ones, leaving out those it
// has disabled. The CASE gives 1 to links without a profile and null to the rest, so NULLS LAST
// puts the former on top. Example: rules 1 and 2 have no profile, profile 7 disables 2 and adds 3;
// for 7 the result is 1, 3. Each ?1 takes the same bound id.
Query<Rule> RulesDao::allAddedRules(qint64 profileId) const {
    return {
        m_database,
        kSelectRulesWithOrder +
            R"(WHERE ("l"."profile_id" IS NULL OR ("l"."profile_id" = ?1 AND "l"."scene" IS NOT NULL AND "l"."scene" = 'added')))"
            R"( AND "l"."rule_id" NOT IN (SELECT "rule_id" FROM "profile_rule_mapping")"
            R"( WHERE "profile_id" = ?1 AND "scene" IS NOT NULL AND "scene" = 'disabled'))"
            R"( ORDER BY CASE WHEN "l"."profile_id" IS NULL THEN 1 END DESC NULLS LAST, "l"."order" DESC NULLS LAST)",
        {toSql(profileId)},
        kRuleTables,
        ruleWithOrder};
}

// The link is written whenever the rule was: deciding by the statement's outcome rather than by the
// connection's last inserted row id keeps a rule that already existed from losing its new link.
QCoro::Task<qint64> RulesDao::put(Rule rule, std::optional<qint64> profileId, std::optional<RuleScene> scene,
                                  std::optional<QString> order) {
    return awaitFuture(m_database.submitWrite<qint64>([rule = std::move(rule), profileId, scene,
                                                       order](Connection& c) {
        nelmo::put<RulesTable>(c, toCompanion(rule));
        // The place comes from the `order` argument alone; a key held in `rule.order` is ignored.
        // Putting an existing link without an order clears its stored key, which `putWhereShown`
        // avoids.
        const ProfileRuleLink link{.profileId = profileId, .ruleId = rule.id, .scene = scene, .order = order};
        return nelmo::put<ProfileRuleLinksTable>(c, toCompanion(link));
    }));
}

// Saves a rule without moving it: an existing link keeps its key, and a new one goes to the top of
// its list.
QCoro::Task<qint64> RulesDao::putWhereShown(Rule rule, std::optional<qint64> profileId,
                                            std::optional<RuleScene> scene) {
    return awaitFuture(m_database.submitWrite<qint64>([rule = std::move(rule), profileId,
                                                       scene](Connection& c) {
        ProfileRuleLink link{.profileId = profileId, .ruleId = rule.id, .scene = scene};
        const auto readKey = [](const SQLite::Statement& row) {
            return fromSql<std::optional<QString>>(row.getColumn(0));
        };
        // Read in the same write as the upsert: no move of the rule can land in between.
        const QList<std::optional<QString>> stored = c.select<std::optional<QString>>(
            R"(SELECT "order" FROM "profile_rule_mapping" WHERE "id" = ?1)", {toSql(link.key())}, readKey);
        // An empty result means there is no such link yet. A result holding one null means a link
        // without a key, and it stays without one.
        if (!stored.isEmpty()) {
            link.order = stored.first();
        } else {
            // Keys sort as text, highest first; a new rule without one would stand below every keyed rule.
            const QList<std::optional<QString>> highest = c.select<std::optional<QString>>(
                R"(SELECT MAX("order") FROM "profile_rule_mapping" WHERE "profile_id" IS ?1 AND "scene" IS ?2)",
                {toSql(profileId), toSql(scene)}, readKey);
            // MAX skips nulls and yields a row even when nothing matches, so `top` is null for a
            // list that is empty or has no keys, and the new link gets none either. With keys "a0"
            // and "a1", `top` is "a1" and the new key sorts after it. The query compares with IS
            // because, unlike =, it also matches a null profile or scene.
            const std::optional<QString> top = highest.value(0);
            link.order = top ? std::optional(indexing::generateKeyBetween(top, std::nullopt)) : std::nullopt;
        }
        nelmo::put<RulesTable>(c, toCompanion(rule));
        return nelmo::put<ProfileRuleLinksTable>(c, toCompanion(link));
    }));
}

QCoro::Task<qint64> RulesDao::putProfileAddedRule(qint64 profileId, Rule rule, std::optional<QString> order) {
    return put(std::move(rule), profileId, RuleScene::added, std::move(order));
}

QCoro::Task<void> RulesDao::putAllProfileAddedRules(qint64 profileId, QList<Rule> rules) {
    return awaitFuture(m_database.submitWrite<void>([profileId, rules = std::move(rules)](Connection& c) {
        // One transaction covers the whole list, so an error at one rule leaves none of them
        // stored.
        for (const Rule& rule : rules) {
            nelmo::put<RulesTable>(c, toCompanion(rule));
            // Here the place does come from the rule itself. An empty key is stored as null, which
            // sorts the rule among those without a key, at the end.
            const ProfileRuleLink link{.profileId = profileId,
                                       .ruleId = rule.id,
                                       .scene = RuleScene::added,
                                       .order =
                                           rule.order && !rule.order->isEmpty() ? rule.order : std::nullopt};
            nelmo::put<ProfileRuleLinksTable>(c, toCompanion(link));
        }
    }));
}

QCoro::Task<int> RulesDao::orderProfileAddedRule(qint64 profileId, QString order, qint64 ruleId) {
    return this->order(std::move(order), ruleId, profileId, RuleScene::added);
}

namespace {

// The UPDATE of one link's order key with its bound values.
std::pair<std::string, SqlParams> orderStatement(const QString& order, qint64 ruleId,
                                                 std::optional<qint64> profileId,
                                                 std::optional<RuleScene> scene) {
    // The first two placeholders are fixed; later ones take their number from the list size right
    // after the append, so number and value stay matched. With profile and scene they are ?3 and
    // ?4; with a scene alone it is ?3.
    SqlParams params{toSql(order), toSql(ruleId)};
    std::string sql = R"(UPDATE "profile_rule_mapping" SET "order" = ?1 WHERE "rule_id" = ?2 AND )";
    if (profileId) {
        params.append(toSql(*profileId));
        sql += R"("profile_id" = ?)" + std::to_string(params.size());
    } else {
        // Null needs its own test, as "= NULL" would match no row.
        sql += R"("profile_id" IS NULL)";
    }
    if (scene) {
        params.append(toSql(*scene));
        sql += R"( AND "scene" IS NOT NULL AND "scene" = ?)" + std::to_string(params.size());
    } else {
        sql += R"( AND "scene" IS NULL)";
    }
    return {std::move(sql), std::move(params)};
}

} // namespace

// Moves an existing link and never creates one; the result is the number of links changed, 0 when
// none matches.
QCoro::Task<int> RulesDao::order(QString order, qint64 ruleId, std::optional<qint64> profileId,
                                 std::optional<RuleScene> scene) {
    auto [sql, params] = orderStatement(order, ruleId, profileId, scene);
    return awaitFuture(m_database.submitWrite<int>([sql = std::move(sql), params = std::move(params)](
                                                       Connection& c) { return c.execute(sql, params); }));
}

// The same update as `order`, added to the caller's batch so that several moves can land together;
// the count of changed rows is dropped.
void RulesDao::orderWithBatch(Batch& batch, QString order, qint64 ruleId, std::optional<qint64> profileId,
                              std::optional<RuleScene> scene) {
    auto [sql, params] = orderStatement(order, ruleId, profileId, scene);
    batch.add([sql = std::move(sql), params = std::move(params)](Connection& c) { c.execute(sql, params); });
}

QCoro::Task<void> RulesDao::delAll(QList<qint64> ruleIds) {
    json::array ids;
    for (qint64 id : ruleIds) {
        ids.push_back(id);
    }
    return awaitFuture(m_database.submitWrite<void>([ids = serializeJson(ids).toStdString()](Connection& c) {
        // `json_each` turns the array back into rows: [4,9] removes rules 4 and 9 through one
        // bound value, and an empty list removes nothing.
        remove<RulesTable>(c, R"("id" IN (SELECT value FROM json_each(?1)))", {ids});
    }));
}

// Without this link `allAddedRules` stops leaving the rule out for the profile. True means that a
// link was there to remove.
QCoro::Task<bool> RulesDao::delDisabledLink(qint64 profileId, qint64 ruleId) {
    const ProfileRuleLink link{.profileId = profileId, .ruleId = ruleId, .scene = RuleScene::disabled};
    return awaitFuture(m_database.submitWrite<bool>([key = toSql(link.key())](Connection& c) {
        return remove<ProfileRuleLinksTable>(c, R"("id" = ?1)", {key}) > 0;
    }));
}

// Writes only the link, without an order key. Disabling a rule twice hits the same row, so one
// link remains.
QCoro::Task<qint64> RulesDao::putDisabledLink(qint64 profileId, qint64 ruleId) {
    const ProfileRuleLink link{.profileId = profileId, .ruleId = ruleId, .scene = RuleScene::disabled};
    return nelmo::put<ProfileRuleLinksTable>(m_database, toCompanion(link));
}

void RulesDao::restoreWithBatch(Batch& batch, const QList<Rule>& rules, const QList<ProfileRuleLink>& links) {
    QList<RulesCompanion> ruleForms;
    json::array ruleIds;
    for (const Rule& rule : rules) {
        ruleForms.append(toCompanion(rule));
        ruleIds.push_back(rule.id);
    }
    QList<ProfileRuleLinksCompanion> linkForms;
    json::array linkKeys;
    for (const ProfileRuleLink& link : links) {
        linkForms.append(toCompanion(link));
        // Link keys are text and go into the array as JSON strings, while the rule ids above go in
        // as numbers.
        linkKeys.push_back(toJsonString(link.key()));
    }
    // The rules step is added ahead of the links step, so that the rules named by the new links
    // are already stored.
    setAll<RulesTable>(batch, ruleForms, notAmong("id"), {serializeJson(ruleIds).toStdString()});
    setAll<ProfileRuleLinksTable>(batch, linkForms, notAmong("id"), {serializeJson(linkKeys).toStdString()});
}

} // namespace nelmo
