#pragma once

// How the effective routing rules view tells a rule line in words: the kind of what it matches, the
// subject, the policy with its icon and colour, the filters and the search. The words are the current
// locale's catalogue texts.

#include "enum/enums.h"
#include "models/parsed_rule.h"
#include "models/rule.h"

#include <QColor>
#include <QString>
#include <optional>

namespace nelmo {

// One listed rule: its place in the loaded list, its line as the set-up wrote it, the line read (none
// for a line that is no rule of a known type), the stored rule it comes from, and whether that is a
// global rule (known from the load itself).
struct RoutingRuleRow {
    int index = 0;
    QString line;
    std::optional<ParsedRule> parsed;
    Rule localRule;
    bool global = false;

    bool operator==(const RoutingRuleRow&) const = default;
};

struct PolicyLook {
    QString icon;
    QColor color;
};

namespace RoutingRuleWords {

// The line read when its first part that is not a flag is exactly a type's text; none otherwise.
std::optional<ParsedRule> tryParseRule(const QString& line);

QString kindLabel(RuleAction action);
QColor kindColor(RuleAction action);
// The colour of a line that is not read.
QColor unreadColor();

// What the rule matches, with placeholders for an empty payload.
QString subjectLine(const ParsedRule& parsed);
// The row's subject: the read line's, or the line itself ("(Empty)" for a blank one).
QString subjectOf(const RoutingRuleRow& row);

// The policy in words: known targets named, others as they are, none or empty as "Unspecified".
QString policyWords(const std::optional<QString>& target);
PolicyLook policyLook(const std::optional<QString>& target);

// The row's policy in upper case: the read target, else the line's last part; none when neither.
std::optional<QString> effectivePolicyUpper(const RoutingRuleRow& row);

bool passesFilter(const RoutingRuleRow& row, RoutingRuleFilter filter);
// Whether the trimmed, lower-cased query is in the line or, for a read row, its subject, policy words
// or kind label (for an unread row, the catalogue's name of custom rules). An empty query matches.
bool matchesQuery(const RoutingRuleRow& row, const QString& query);

// "Showing n of m".
QString countLine(qsizetype shown, qsizetype total);
// The "IP only" and "Source" flag chips.
QString noResolveChip();
QString sourceChip();

} // namespace RoutingRuleWords

} // namespace nelmo
