/*
 * Reads routing rule lines and describes the resulting rows in the current locale's words, with
 * colours and icon names. tryParseRule turns a line into a ParsedRule or nothing, and the row
 * functions work with both: a read row answers from its parsed fields, an unread one from its raw
 * line. The policy filters go through effectivePolicyUpper, so they compare trimmed upper-case
 * text, while the search also looks through the catalogue words for the row. Texts are fetched
 * from the catalogue at each call, so they follow the locale in force at that moment.
 */
#include "ui/settings/routing_rule_words.h"

#include "l10n/app_localizations.h"

#include <algorithm>
#include <array>

namespace nelmo::RoutingRuleWords {

namespace {

// The leading FF is the alpha byte: kindColor reads these with fromRgba, so a colour written
// without it would be fully transparent.
constexpr QRgb kBlue = 0xFF3B82F6;
constexpr QRgb kViolet = 0xFF8B5CF6;
constexpr QRgb kTeal = 0xFF14B8A6;
constexpr QRgb kSlate = 0xFF64748B;
constexpr QRgb kIndigo = 0xFF6366F1;
constexpr QRgb kAmber = 0xFFF59E0B;

// A catalogue text of the current locale.
using Words = QString (AppLocalizations::*)() const;

QString say(Words words) {
    return (AppLocalizations::current().*words)();
}

// The label is a pointer to the catalogue method, not a text, because the table is built once and
// a stored text would keep the locale of that moment.
struct RuleKind {
    Words label;
    QRgb color;
};

// In the order of the types.
const std::array<RuleKind, enumCount<RuleAction>> kKinds{{
    {&AppLocalizations::effectiveRulesKindDomain, kBlue},
    {&AppLocalizations::effectiveRulesKindDomainSuffix, kBlue},
    {&AppLocalizations::effectiveRulesKindDomainKeyword, kBlue},
    {&AppLocalizations::effectiveRulesKindDomainRegex, kBlue},
    {&AppLocalizations::effectiveRulesKindGeosite, kViolet},
    {&AppLocalizations::effectiveRulesKindIpCidr, kTeal},
    {&AppLocalizations::effectiveRulesKindIpCidr6, kTeal},
    {&AppLocalizations::effectiveRulesKindIpSuffix, kTeal},
    {&AppLocalizations::effectiveRulesKindIpAsn, kTeal},
    {&AppLocalizations::effectiveRulesKindGeoip, kViolet},
    {&AppLocalizations::effectiveRulesKindSrcGeoip, kViolet},
    {&AppLocalizations::effectiveRulesKindSrcIpAsn, kViolet},
    {&AppLocalizations::effectiveRulesKindSrcIpCidr, kViolet},
    {&AppLocalizations::effectiveRulesKindSrcIpSuffix, kViolet},
    {&AppLocalizations::effectiveRulesKindDstPort, kSlate},
    {&AppLocalizations::effectiveRulesKindSrcPort, kSlate},
    {&AppLocalizations::effectiveRulesKindInPort, kSlate},
    {&AppLocalizations::effectiveRulesKindInType, kSlate},
    {&AppLocalizations::effectiveRulesKindInUser, kSlate},
    {&AppLocalizations::effectiveRulesKindInName, kSlate},
    {&AppLocalizations::effectiveRulesKindProcessPath, kSlate},
    {&AppLocalizations::effectiveRulesKindProcessPathRegex, kSlate},
    {&AppLocalizations::effectiveRulesKindProcessName, kSlate},
    {&AppLocalizations::effectiveRulesKindProcessNameRegex, kSlate},
    {&AppLocalizations::effectiveRulesKindUid, kSlate},
    {&AppLocalizations::effectiveRulesKindNetwork, kSlate},
    {&AppLocalizations::effectiveRulesKindDscp, kSlate},
    {&AppLocalizations::effectiveRulesKindRuleSet, kIndigo},
    {&AppLocalizations::effectiveRulesKindAnd, kSlate},
    {&AppLocalizations::effectiveRulesKindOr, kSlate},
    {&AppLocalizations::effectiveRulesKindNot, kSlate},
    {&AppLocalizations::effectiveRulesKindSubRule, kIndigo},
    {&AppLocalizations::effectiveRulesKindMatch, kAmber},
}};

bool isFlag(const QString& part) {
    return part == QLatin1String("no-resolve") || part == QLatin1String("src");
}

// The line's parts, trimmed, without the empty ones.
QStringList partsOf(const QString& line) {
    QStringList out;
    // Parts are trimmed one by one, so "A, b,,C" gives A, b and C, and a doubled or trailing comma
    // adds no part.
    for (const QString& part : line.split(u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) {
            out.append(trimmed);
        }
    }
    return out;
}

// An unread row is never a domain row, whatever its line looks like.
bool isDomainKind(const RoutingRuleRow& row) {
    if (!row.parsed) {
        return false;
    }
    switch (row.parsed->ruleAction) {
    case RuleAction::DOMAIN:
    case RuleAction::DOMAIN_SUFFIX:
    case RuleAction::DOMAIN_KEYWORD:
    case RuleAction::DOMAIN_REGEX:
        return true;
    default:
        return false;
    }
}

bool policyIsDirect(const std::optional<QString>& policy) {
    // Comparing an empty optional with a text gives false, so a row without a policy is not
    // direct. The text has to be in upper case already.
    return policy == QLatin1String("DIRECT");
}

bool policyIsReject(const std::optional<QString>& policy) {
    // The prefix test takes in REJECT-DROP as well as REJECT.
    return policy && policy->startsWith(QLatin1String("REJECT"));
}

// A text of blanks alone counts as missing and gives the placeholder too.
QString orPlaceholder(const std::optional<QString>& text, Words placeholder) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? say(placeholder) : trimmed;
}

} // namespace

std::optional<ParsedRule> tryParseRule(const QString& line) {
    const QString trimmed = line.trimmed();
    const QStringList parts = partsOf(trimmed);
    // Flags ahead of the type are skipped: in "src,A,b" the type is A. A blank line, or one
    // holding only flags, has no type and is not read.
    const auto type = std::find_if_not(parts.cbegin(), parts.cend(), isFlag);
    if (type == parts.cend()) {
        return std::nullopt;
    }
    const auto actions = enumValues<RuleAction>();
    // The comparison is exact and minds the case, so a type written in another case leaves the
    // line unread.
    const bool known = std::any_of(actions.begin(), actions.end(),
                                   [&](RuleAction action) { return RuleActionExt::text(action) == *type; });
    if (!known) {
        return std::nullopt;
    }
    // std::logic_error also covers std::invalid_argument and std::out_of_range, so a line that
    // parseString refuses with one of these becomes an unread row; other exceptions pass on to the
    // caller.
    try {
        return ParsedRule::parseString(trimmed);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

QString kindLabel(RuleAction action) {
    // The enum position is the table index. The array's length follows the enum, but the compiler
    // checks neither the order nor a left-out entry, whose label would be a null pointer, so a new
    // type needs its entry at the same place.
    return say(kKinds[std::size_t(enumIndex(action))].label);
}

QColor kindColor(RuleAction action) {
    return QColor::fromRgba(kKinds[std::size_t(enumIndex(action))].color);
}

QColor unreadColor() {
    return QColor::fromRgba(0xFF94A3B8);
}

// The payload sits in a different field for rule sets and sub-rules than for other types; MATCH
// has none to show and gets a fixed text.
QString subjectLine(const ParsedRule& parsed) {
    switch (parsed.ruleAction) {
    case RuleAction::MATCH:
        return say(&AppLocalizations::effectiveRulesSubjectMatch);
    case RuleAction::RULE_SET:
        return orPlaceholder(parsed.ruleProvider, &AppLocalizations::effectiveRulesSubjectEmptyRuleSet);
    case RuleAction::SUB_RULE:
        return orPlaceholder(parsed.subRule, &AppLocalizations::effectiveRulesSubjectEmptySubRule);
    default:
        return orPlaceholder(parsed.content, &AppLocalizations::effectiveRulesSubjectNoPayload);
    }
}

QString subjectOf(const RoutingRuleRow& row) {
    if (row.parsed) {
        return subjectLine(*row.parsed);
    }
    // Blankness is judged on the trimmed line, but the line is returned as it was written.
    return row.line.trimmed().isEmpty() ? say(&AppLocalizations::effectiveRulesSubjectEmptyLine) : row.line;
}

QString policyWords(const std::optional<QString>& target) {
    const QString trimmed = target.value_or(QString()).trimmed();
    if (trimmed.isEmpty()) {
        return say(&AppLocalizations::effectiveRulesPolicyUnspecified);
    }
    struct Word {
        const char* target;
        Words words;
    };
    static constexpr std::array<Word, 6> words{
        {{"DIRECT", &AppLocalizations::effectiveRulesPolicyDirect},
         {"REJECT", &AppLocalizations::effectiveRulesPolicyReject},
         {"REJECT-DROP", &AppLocalizations::effectiveRulesPolicyDrop},
         {"PASS", &AppLocalizations::effectiveRulesPolicyPass},
         {"COMPATIBLE", &AppLocalizations::effectiveRulesPolicyCompatible},
         {"GLOBAL", &AppLocalizations::effectiveRulesPolicyGlobal}}};
    // Upper case is used for the lookup only: "direct" finds DIRECT, while an unknown " My Group "
    // comes back as "My Group" with its own case.
    const QString upper = trimmed.toUpper();
    for (const Word& word : words) {
        if (upper == QLatin1String(word.target)) {
            return say(word.words);
        }
    }
    return trimmed;
}

// Normalises the target as policyWords does, so both treat "reject" and "REJECT" alike. Targets
// not named here, such as GLOBAL or a group's name, get the last look.
PolicyLook policyLook(const std::optional<QString>& target) {
    const QString upper = target.value_or(QString()).trimmed().toUpper();
    if (upper.isEmpty()) {
        return {QStringLiteral("help"), unreadColor()};
    }
    if (upper == QLatin1String("DIRECT") || upper == QLatin1String("PASS")) {
        return {QStringLiteral("fast_forward"), QColor::fromRgba(0xFF16A34A)};
    }
    if (upper == QLatin1String("REJECT") || upper == QLatin1String("REJECT-DROP")) {
        return {QStringLiteral("block"), QColor::fromRgba(0xFFDC2626)};
    }
    return {QStringLiteral("shuffle"), QColor::fromRgba(0xFF2563EB)};
}

std::optional<QString> effectivePolicyUpper(const RoutingRuleRow& row) {
    // A read row whose target is missing or blank falls through to the raw line, as an unread row
    // does: "foo,bar,proxy" gives "PROXY".
    if (row.parsed && row.parsed->ruleTarget) {
        const QString target = row.parsed->ruleTarget->trimmed().toUpper();
        if (!target.isEmpty()) {
            return target;
        }
    }
    const QStringList parts = partsOf(row.line);
    return parts.isEmpty() ? std::nullopt : std::optional(parts.last().toUpper());
}

// The filters may overlap: a domain row with the policy DIRECT passes both domain and direct.
// other is the complement of domain, direct and reject, so a new filter of that sort has to be
// excluded there too.
bool passesFilter(const RoutingRuleRow& row, RoutingRuleFilter filter) {
    switch (filter) {
    case RoutingRuleFilter::all:
        return true;
    case RoutingRuleFilter::domain:
        return isDomainKind(row);
    case RoutingRuleFilter::direct:
        return policyIsDirect(effectivePolicyUpper(row));
    case RoutingRuleFilter::reject:
        return policyIsReject(effectivePolicyUpper(row));
    case RoutingRuleFilter::other: {
        const std::optional<QString> policy = effectivePolicyUpper(row);
        return !isDomainKind(row) && !policyIsDirect(policy) && !policyIsReject(policy);
    }
    }
    return false;
}

bool matchesQuery(const RoutingRuleRow& row, const QString& query) {
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) {
        return true;
    }
    // Both sides are lower-cased, so the search ignores case; the needle was lowered once above.
    const auto has = [&](const QString& text) { return text.toLower().contains(needle); };
    if (has(row.line)) {
        return true;
    }
    if (!row.parsed) {
        return has(AppLocalizations::current().effectiveRoutingRulesUnknownType());
    }
    // These words need not occur in the line, so a row can also be found by its translated policy
    // or kind, and the matches depend on the locale.
    return has(subjectLine(*row.parsed)) || has(policyWords(row.parsed->ruleTarget)) ||
           has(kindLabel(row.parsed->ruleAction));
}

// The numbers go in as plain digits, so the second replacement cannot touch the first: 3 of 1200
// fills in "3" and "1200", without digit grouping.
QString countLine(qsizetype shown, qsizetype total) {
    return AppLocalizations::current()
        .effectiveRulesShownOfTotal()
        .replace(QLatin1String("{shown}"), QString::number(shown))
        .replace(QLatin1String("{total}"), QString::number(total));
}

QString noResolveChip() {
    return say(&AppLocalizations::effectiveRulesNoResolveChip);
}

QString sourceChip() {
    return say(&AppLocalizations::effectiveRulesSourceChip);
}

} // namespace nelmo::RoutingRuleWords
