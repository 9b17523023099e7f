/*
 * Translates between a stored rule line and the editor's Choice, and checks what was typed on the
 * way. choiceOf parses a line into type, value, target and flags, checkValue judges the value, and
 * lineOf builds the line again. editsWholeLine splits the types into two paths: plain values are
 * normalised and placed into a ParsedRule, whole lines pass through trimmed. The functions keep no
 * state between calls, and lineOf expects a choice that checkValue has accepted.
 */
#include "ui/profiles/rule_editor_rules.h"

#include "models/parsed_rule.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace nelmo::RuleEditorRules {

namespace {

// The order here is the order of the list in the editor, and setActionIndex takes positions in it.
// DOMAIN has to stay in the list, as it is the type a new choice starts with.
constexpr std::array kCommonActions{RuleAction::DOMAIN,         RuleAction::DOMAIN_SUFFIX,
                                    RuleAction::DOMAIN_KEYWORD, RuleAction::IP_CIDR,
                                    RuleAction::IP_CIDR6,       RuleAction::GEOIP};

// Covers more than newline and carriage return: a tab is a control character too, and U+2028 and
// U+2029 are the line and paragraph separators.
bool breaksLine(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool hasLineBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), breaksLine);
}

// The line's own type text: its first part that is not a flag, trimmed.
QString typeTextOf(const QString& line) {
    // Flags may stand before the type, so "src,AND,..." gives "AND". A line of flags alone gives
    // an empty text, which matches no type.
    for (const QString& part : line.split(u',')) {
        const QString trimmed = part.trimmed();
        if (trimmed != QLatin1String("src") && trimmed != QLatin1String("no-resolve")) {
            return trimmed;
        }
    }
    return {};
}

} // namespace

QList<RuleAction> actionsOffered(std::optional<RuleAction> current) {
    QList<RuleAction> out(kCommonActions.begin(), kCommonActions.end());
    if (current && !out.contains(*current)) {
        out.append(*current);
    }
    return out;
}

QString normalizedMatchContent(RuleAction action, const QString& text) {
    QString out = text.trimmed();
    switch (action) {
    case RuleAction::DOMAIN_SUFFIX: {
        static const QRegularExpression leadingDots(QStringLiteral("^\\.+"));
        out.remove(leadingDots);
        break;
    }
    case RuleAction::IP_CIDR:
        if (!out.isEmpty() && !out.contains(u'/')) {
            out += QLatin1String("/32");
        }
        break;
    case RuleAction::IP_CIDR6:
        if (!out.isEmpty() && !out.contains(u'/')) {
            out += QLatin1String("/128");
        }
        break;
    default:
        break;
    }
    return out;
}

RuleTarget parseRuleTarget(const std::optional<QString>& target) {
    const QString trimmed = target.value_or(QString()).trimmed();
    for (const RuleTarget each : enumValues<RuleTarget>()) {
        if (trimmed == toStored(each)) {
            return each;
        }
    }
    return RuleTarget::MATCH;
}

// checkValue, choiceOf, lineOf and valueAfterTypeSwitch all branch on this answer, so a type moved
// here changes its reading, checking and writing together.
bool editsWholeLine(RuleAction action) {
    switch (action) {
    case RuleAction::SUB_RULE:
    case RuleAction::AND:
    case RuleAction::OR:
    case RuleAction::NOT:
    case RuleAction::MATCH:
        return true;
    default:
        return false;
    }
}

ValueFault checkValue(RuleAction action, const QString& text) {
    if (editsWholeLine(action)) {
        const QString line = text.trimmed();
        if (line.isEmpty()) {
            return ValueFault::empty;
        }
        // parseString is not told which type was chosen, so the type is compared first: an
        // "OR,..." line under AND is a format fault. The comparison is exact, including case.
        if (hasLineBreak(line) || typeTextOf(line) != RuleActionExt::text(action)) {
            return ValueFault::format;
        }
        try {
            ParsedRule::parseString(line);
        } catch (const std::logic_error&) {
            return ValueFault::format;
        }
        return ValueFault::none;
    }
    // Checks the same normalised text that lineOf writes. For DOMAIN-SUFFIX "..." becomes nothing
    // and counts as empty, a newline at the end is trimmed away, and "a,b" is a format fault.
    const QString value = normalizedMatchContent(action, text);
    if (value.isEmpty()) {
        return ValueFault::empty;
    }
    return value.contains(u',') || hasLineBreak(value) ? ValueFault::format : ValueFault::none;
}

Choice choiceOf(const std::optional<Rule>& rule) {
    if (!rule) {
        return {};
    }
    ParsedRule parsed;
    try {
        parsed = ParsedRule::parseString(rule->value);
    } catch (const std::logic_error&) {
        // No rule line at all: the editor starts as for a new rule and writes a proper one.
        return {};
    }
    Choice out{.action = parsed.ruleAction,
               .target = parseRuleTarget(parsed.ruleTarget),
               .src = parsed.src,
               .noResolve = parsed.noResolve};
    // For a whole line the target and flags parsed above are filled in as well, but lineOf reads
    // only the value for these types.
    if (editsWholeLine(parsed.ruleAction)) {
        out.value = rule->value.trimmed();
    } else if (parsed.ruleAction == RuleAction::RULE_SET) {
        out.value = parsed.ruleProvider.value_or(QString());
    } else {
        out.value = parsed.content.value_or(QString());
    }
    return out;
}

QString lineOf(const Choice& choice) {
    if (editsWholeLine(choice.action)) {
        return choice.value.trimmed();
    }
    // The choice still holds the text as typed, so it is normalised again here; otherwise a bare
    // address would reach the line without its prefix length.
    const QString value = normalizedMatchContent(choice.action, choice.value);
    ParsedRule parsed{.ruleAction = choice.action,
                      .content = value,
                      .ruleTarget = toStored(choice.target),
                      .noResolve = choice.noResolve,
                      .src = choice.src};
    if (choice.action == RuleAction::RULE_SET) {
        parsed.ruleProvider = value;
    }
    return parsed.value();
}

// The two kinds of value cannot stand in for each other: a full "AND,..." line is no domain, and a
// domain is no full line. With a stored AND rule, going from AND to DOMAIN gives an empty field,
// and going back to AND brings the stored line, not any edit made to it in between.
QString valueAfterTypeSwitch(RuleAction from, RuleAction to, const QString& value,
                             const std::optional<Rule>& rule) {
    if (editsWholeLine(from) == editsWholeLine(to)) {
        return value;
    }
    const Choice stored = choiceOf(rule);
    return rule && stored.action == to ? stored.value : QString();
}

} // namespace nelmo::RuleEditorRules
