#pragma once

// One of the user's routing rules: a Clash rule line with its row id and, when read together with its
// link to a profile, the link's order key.

#include "common/record.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

struct Rule {
    qint64 id = 0;
    QString value;
    std::optional<QString> order;

    // A new rule for the line, with a fresh Snowflake id and no order.
    static Rule fromValue(const QString& line);

    bool operator==(const Rule&) const = default;
    static constexpr auto describe() {
        return record<Rule>("Rule", field("id", &Rule::id).required(),
                            field("value", &Rule::value).required(), field("order", &Rule::order));
    }
};

namespace RulesExt {

// A copy of the list in which the rule replaces the first rule with its id, or stands first when no
// rule has that id.
QList<Rule> copyAndPut(const QList<Rule>& rules, const Rule& rule);

} // namespace RulesExt

} // namespace nelmo
