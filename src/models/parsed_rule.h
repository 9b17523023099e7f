#pragma once

// A rule line taken apart: "TYPE,payload,target" with the optional flags "src" and "no-resolve"
// anywhere after the type. RULE-SET lines carry a rule provider in the payload's place, SUB-RULE lines
// a sub-rule's name in the target's place.

#include "common/record.h"

#include <QString>
#include <optional>

namespace nelmo {

namespace RuleActionExt {

// The type's text in a line: the name with "_" written as "-" ("DOMAIN-SUFFIX").
const QString& text(RuleAction action);
// Whether the type takes the flags "src" and "no-resolve".
bool hasParams(RuleAction action);

} // namespace RuleActionExt

struct ParsedRule {
    RuleAction ruleAction = RuleAction::DOMAIN;
    std::optional<QString> content;
    std::optional<QString> ruleTarget;
    std::optional<QString> ruleProvider;
    std::optional<QString> subRule;
    bool noResolve = false;
    bool src = false;

    // Reads a line. Nothing is trimmed; an unknown type reads as DOMAIN. Throws std::invalid_argument
    // when only flags remain and std::out_of_range when a single part remains: such a line is no rule.
    static ParsedRule parseString(const QString& line);

    // Writes the line: type, payload (or rule provider), target (or sub-rule), then "src" and
    // "no-resolve" for the types that take flags. A part the type's place needs but the record lacks
    // falls back to the part the rule editor fills (content, target), else the empty text.
    QString value() const;

    bool operator==(const ParsedRule&) const = default;
    static constexpr auto describe() {
        return record<ParsedRule>(
            "ParsedRule", field("ruleAction", &ParsedRule::ruleAction),
            field("content", &ParsedRule::content), field("ruleTarget", &ParsedRule::ruleTarget),
            field("ruleProvider", &ParsedRule::ruleProvider), field("subRule", &ParsedRule::subRule),
            field("noResolve", &ParsedRule::noResolve), field("src", &ParsedRule::src));
    }
};

} // namespace nelmo
