#pragma once

// Reads and writes the tables "rules" and "profile_rule_mapping". A rule row exists once; its links say
// where it applies: a link without profile makes it global, a link with scene "added" adds it to one
// profile, a link with scene "disabled" switches a global rule off in one profile. The order of a
// profile's rules lives in the links as order keys.

#include "models/profile_rule_link.h"
#include "models/rule.h"
#include "storage/database/batch.h"
#include "storage/database/query.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace nelmo {

class Database;

class RulesDao {
public:
    explicit RulesDao(Database& database)
        : m_database(database) {}

    // Without a profile: the global rules. With one: the rules linked to it with the scene. By order key
    // descending (rules without one last), then by link id descending; each rule carries its link's key.
    Query<Rule> get(std::optional<qint64> profileId = std::nullopt,
                    std::optional<RuleScene> scene = std::nullopt) const;
    Query<Rule> allProfileAddedRules(qint64 profileId) const;
    Query<Rule> allProfileDisabledRules(qint64 profileId) const;
    // The rules that apply to the profile: the global ones it has not switched off, then its added ones
    // that it has not switched off, each group by order key descending.
    Query<Rule> allAddedRules(qint64 profileId) const;

    // Writes the rule and its link (profile, scene and the given order key: none for a new rule, the
    // link's own key when an existing rule is edited) in one transaction; gives the link's row id.
    QCoro::Task<qint64> put(Rule rule, std::optional<qint64> profileId = std::nullopt,
                            std::optional<RuleScene> scene = std::nullopt,
                            std::optional<QString> order = std::nullopt);
    // Writes the rule and its link like put, keyed where the list shows it whatever the caller's list
    // holds: an edited rule keeps the order key its link has stored; a new one, shown first, takes a key
    // above the highest of its list (none while no rule of the list has one: it is then the newest).
    QCoro::Task<qint64> putWhereShown(Rule rule, std::optional<qint64> profileId = std::nullopt,
                                      std::optional<RuleScene> scene = std::nullopt);
    QCoro::Task<qint64> putProfileAddedRule(qint64 profileId, Rule rule,
                                            std::optional<QString> order = std::nullopt);
    QCoro::Task<int> orderProfileAddedRule(qint64 profileId, QString order, qint64 ruleId);
    // Writes the rules and links each to the profile as an added rule with the rule's own order key (none
    // when it has no or an empty one), all in one transaction.
    QCoro::Task<void> putAllProfileAddedRules(qint64 profileId, QList<Rule> rules);
    // Sets the order key of the matching link; gives the number of links changed (a missing link is
    // not created).
    QCoro::Task<int> order(QString order, qint64 ruleId, std::optional<qint64> profileId = std::nullopt,
                           std::optional<RuleScene> scene = std::nullopt);
    // The same as a step of a batch, so that many keys change in one transaction.
    static void orderWithBatch(Batch& batch, QString order, qint64 ruleId, std::optional<qint64> profileId,
                               std::optional<RuleScene> scene);
    // Deletes the rules, and with them every link that names them.
    QCoro::Task<void> delAll(QList<qint64> ruleIds);
    // True when there was such a link.
    QCoro::Task<bool> delDisabledLink(qint64 profileId, qint64 ruleId);
    QCoro::Task<qint64> putDisabledLink(qint64 profileId, qint64 ruleId);

    // The tables hold exactly the rules and links afterwards.
    static void restoreWithBatch(Batch& batch, const QList<Rule>& rules, const QList<ProfileRuleLink>& links);

private:
    Database& m_database;
};

} // namespace nelmo
