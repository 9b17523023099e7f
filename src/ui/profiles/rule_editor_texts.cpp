/*
 * Maps rule types and targets to texts of the current catalogue. Type names go through a table of
 * keys looked up by the enum's index, while the other texts come from switches over the accessors
 * of AppLocalizations. The catalogue is asked on each call and nothing is kept here, so a call
 * made after a language change gives the new words.
 */
#include "ui/profiles/rule_editor_texts.h"

#include "l10n/app_localizations.h"

#include <array>

namespace nelmo::RuleEditorTexts {

namespace {

// The catalogue keys of the type names, in the order of the types.
constexpr std::array<const char*, enumCount<RuleAction>> kActionLabelKeys{
    "ruleEditorKindDomain",        "ruleEditorKindDomainSuffix",
    "ruleEditorKindDomainKeyword", "ruleEditorKindDomainRegex",
    "ruleEditorKindGeosite",       "ruleEditorKindIpCidr",
    "ruleEditorKindIpCidr6",       "ruleEditorKindIpSuffix",
    "ruleEditorKindIpAsn",         "ruleEditorKindGeoip",
    "ruleEditorKindSrcGeoip",      "ruleEditorKindSrcIpAsn",
    "ruleEditorKindSrcIpCidr",     "ruleEditorKindSrcIpSuffix",
    "ruleEditorKindDstPort",       "ruleEditorKindSrcPort",
    "ruleEditorKindInPort",        "ruleEditorKindInType",
    "ruleEditorKindInUser",        "ruleEditorKindInName",
    "ruleEditorKindProcessPath",   "ruleEditorKindProcessPathRegex",
    "ruleEditorKindProcessName",   "ruleEditorKindProcessNameRegex",
    "ruleEditorKindUid",           "ruleEditorKindNetwork",
    "ruleEditorKindDscp",          "ruleEditorKindRuleSet",
    "ruleEditorKindAnd",           "ruleEditorKindOr",
    "ruleEditorKindNot",           "ruleEditorKindSubRule",
    "ruleEditorKindMatchCatchAll"};

} // namespace

// The key is picked by position alone, so the table must follow the order of RuleAction exactly: a
// type inserted in the middle of the enum needs its key at the same place, or each later type
// shows its neighbour's name. The table's size comes from enumCount, so one key too many does not
// compile, but a missing one leaves a null entry at the end.
QString actionLabel(RuleAction action) {
    return AppLocalizations::computed(QLatin1String(kActionLabelKeys[std::size_t(enumIndex(action))]));
}

QString actionDescription(RuleAction action) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (action) {
    case RuleAction::DOMAIN:
        return texts.ruleEditorKindDescDomain();
    case RuleAction::DOMAIN_SUFFIX:
        return texts.ruleEditorKindDescDomainSuffix();
    case RuleAction::DOMAIN_KEYWORD:
        return texts.ruleEditorKindDescDomainKeyword();
    case RuleAction::IP_CIDR:
        return texts.ruleEditorKindDescIpCidr();
    case RuleAction::IP_CIDR6:
        return texts.ruleEditorKindDescIpCidr6();
    case RuleAction::GEOIP:
        return texts.ruleEditorKindDescGeoip();
    // Described although it is not among the common types: actionsOffered adds it to the list when
    // the rule being edited is a MATCH rule.
    case RuleAction::MATCH:
        return texts.ruleEditorKindDescMatchCatchAll();
    default:
        return {};
    }
}

// Types without an example of their own, MATCH among them, get the general hint.
// RuleEditorForm::validate shows that same hint as its message for a badly formed value.
QString actionExample(RuleAction action) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (action) {
    case RuleAction::DOMAIN:
        return texts.ruleEditorExampleDomain();
    case RuleAction::DOMAIN_SUFFIX:
        return texts.ruleEditorExampleDomainSuffix();
    case RuleAction::DOMAIN_KEYWORD:
        return texts.ruleEditorExampleDomainKeyword();
    case RuleAction::IP_CIDR:
        return texts.ruleEditorExampleIpCidr();
    case RuleAction::IP_CIDR6:
        return texts.ruleEditorExampleIpCidr6();
    case RuleAction::GEOIP:
        return texts.ruleEditorExampleGeoip();
    default:
        return texts.ruleEditorExampleFallback();
    }
}

QString targetLabel(RuleTarget target) {
    const AppLocalizations& texts = AppLocalizations::current();
    // Without a default case the compiler can warn when a new target has no name here; the empty
    // text after the switch only serves a value outside the enumerators.
    switch (target) {
    case RuleTarget::DIRECT:
        return texts.ruleEditorRouteDirect();
    case RuleTarget::REJECT:
        return texts.ruleEditorRouteReject();
    case RuleTarget::MATCH:
        return texts.ruleEditorRouteMatch();
    }
    return {};
}

// Shown beside targetLabel in each entry of RuleEditorForm::targets, so a new target needs a case
// in both functions.
QString targetDescription(RuleTarget target) {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (target) {
    case RuleTarget::DIRECT:
        return texts.ruleEditorRouteDirectDesc();
    case RuleTarget::REJECT:
        return texts.ruleEditorRouteRejectDesc();
    case RuleTarget::MATCH:
        return texts.ruleEditorRouteMatchDesc();
    }
    return {};
}

} // namespace nelmo::RuleEditorTexts
