/*
 * Builds rules and edits rule lists by value.
 */
#include "models/rule.h"

#include "common/snowflake.h"

namespace nelmo {

Rule Rule::fromValue(const QString& line) {
    return {.id = Snowflake::instance().id(), .value = line};
}

QList<Rule> RulesExt::copyAndPut(const QList<Rule>& rules, const Rule& rule) {
    QList<Rule> out = rules;
    // Iterating by mutable reference detaches the copy from Qt's shared list data, so the caller's
    // list stays unchanged.
    for (auto& existing : out) {
        if (existing.id == rule.id) {
            existing = rule;
            return out;
        }
    }
    out.prepend(rule);
    return out;
}

} // namespace nelmo
