#pragma once

// The rules of the rule editor, apart from any window: the types it offers, how it reads a stored rule
// into its three steps and writes them back as one line, and how it checks the value. A value never
// reaches the line with a comma or a line break in it, since either would change what the line says.
// The types whose lines are more than "type, value, target" (SUB-RULE, AND, OR, NOT, MATCH) are edited
// as the whole line, so an edit never drops a part of them; RULE-SET edits its rule-set name.

#include "enum/enums.h"
#include "models/rule.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo::RuleEditorRules {

// The six common types, then `current` when it is another one.
QList<RuleAction> actionsOffered(std::optional<RuleAction> current);

// The value as the line carries it: trimmed; DOMAIN-SUFFIX without leading dots; a bare IP-CIDR address
// as "/32", a bare IP-CIDR6 address as "/128". Nothing else changes.
QString normalizedMatchContent(RuleAction action, const QString& text);

// A stored target trimmed and compared exactly with DIRECT, REJECT and MATCH; any other (a group name,
// none, empty) is MATCH.
RuleTarget parseRuleTarget(const std::optional<QString>& target);

// Whether the value field holds the whole line for this type.
bool editsWholeLine(RuleAction action);

enum class ValueFault { none, empty, format };

// The fault of the value for the type: empty once normalised; a comma or a line break in a value; a
// whole line that is not a line of this very type.
ValueFault checkValue(RuleAction action, const QString& text);

// The editor's three steps and the flags.
struct Choice {
    RuleAction action = RuleAction::DOMAIN;
    QString value;
    RuleTarget target = RuleTarget::DIRECT;
    bool src = false;
    bool noResolve = false;

    bool operator==(const Choice&) const = default;
};

// What the editor starts with for a stored rule, or for a new one.
Choice choiceOf(const std::optional<Rule>& rule);

// The line of a choice that passed its check; the flags only for the types that take them.
QString lineOf(const Choice& choice);

// The value field's text after the type changed from `from` to `to`: kept, but emptied when one side
// edits the whole line and the other does not; the stored line again when going back to its own type.
QString valueAfterTypeSwitch(RuleAction from, RuleAction to, const QString& value,
                             const std::optional<Rule>& rule);

} // namespace nelmo::RuleEditorRules
