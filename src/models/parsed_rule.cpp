/*
 * Converts rule lines to ParsedRule records and back. parseString() sets the flags aside, takes
 * the first remaining part as the type and the last as the target, and rejoins what lies between
 * as the payload; value() writes the parts out in that order. Both directions share the table of
 * type texts in actionTexts().
 */
#include "models/parsed_rule.h"

#include <QList>
#include <array>
#include <stdexcept>

namespace nelmo {

namespace {

constexpr auto actionCount = enumCount<RuleAction>;

const std::array<QString, actionCount>& actionTexts() {
    // Built on the first call and kept for the program's life, which lets text() hand out a
    // reference. Slot i holds the text of the action with index i and actionOfText() casts i back,
    // so the enum values must run from 0 without gaps.
    static const auto texts = [] {
        std::array<QString, actionCount> out;
        for (const RuleAction action : enumValues<RuleAction>()) {
            out[std::size_t(enumIndex(action))] = toStored(action).replace(u'_', u'-');
        }
        return out;
    }();
    return texts;
}

RuleAction actionOfText(QStringView text) {
    const auto& texts = actionTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) {
            return RuleAction(i);
        }
    }
    return RuleAction::DOMAIN;
}

const QString srcFlag = QStringLiteral("src");
const QString noResolveFlag = QStringLiteral("no-resolve");

} // namespace

const QString& RuleActionExt::text(RuleAction action) {
    return actionTexts()[std::size_t(enumIndex(action))];
}

bool RuleActionExt::hasParams(RuleAction action) {
    switch (action) {
    case RuleAction::IP_CIDR:
    case RuleAction::IP_CIDR6:
    case RuleAction::IP_SUFFIX:
    case RuleAction::IP_ASN:
    case RuleAction::GEOIP:
    case RuleAction::SRC_IP_ASN:
    case RuleAction::RULE_SET:
        return true;
    default:
        return false;
    }
}

ParsedRule ParsedRule::parseString(const QString& line) {
    ParsedRule out;
    // Views into the line: only the fields that are kept become texts of their own.
    QList<QStringView> parts;
    for (const auto part : QStringView(line).split(u',')) {
        // A flag counts only as a whole part in exactly this spelling. It is taken out wherever it
        // stands, so a trailing flag is not mistaken for the target.
        if (part == srcFlag) {
            out.src = true;
        } else if (part == noResolveFlag) {
            out.noResolve = true;
        } else {
            parts.append(part);
        }
    }
    // A line of flags alone, such as "src,no-resolve", ends here; an empty line splits into one
    // empty part and fails the next check.
    if (parts.isEmpty()) {
        throw std::invalid_argument("No element: not a rule line: " + line.toStdString());
    }
    if (parts.size() < 2) {
        throw std::out_of_range("Not enough parts for a rule line: " + line.toStdString());
    }
    out.ruleAction = actionOfText(parts.front());
    // The payload may itself hold commas: "T,a,b,X" has four parts, the loop visits 1 and 2, and
    // middle becomes "a,b". With two parts it stays empty.
    QString middle;
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (i > 1) {
            middle += u',';
        }
        middle += parts[i];
    }
    const QString last = parts.back().toString();
    if (out.ruleAction == RuleAction::SUB_RULE) {
        out.subRule = last;
    } else {
        out.ruleTarget = last;
    }
    if (out.ruleAction == RuleAction::RULE_SET) {
        out.ruleProvider = middle;
    } else {
        out.content = middle;
    }
    return out;
}

QString ParsedRule::value() const {
    const QString payload = ruleAction == RuleAction::RULE_SET
                                ? ruleProvider.value_or(content.value_or(QString()))
                                : content.value_or(QString());
    const QString target = ruleAction == RuleAction::SUB_RULE
                               ? subRule.value_or(ruleTarget.value_or(QString()))
                               : ruleTarget.value_or(QString());
    const QString& type = RuleActionExt::text(ruleAction);
    QString out;
    // The 20 covers the two commas, ",src" and ",no-resolve", which take 17 characters together.
    out.reserve(type.size() + payload.size() + target.size() + 20);
    out += type;
    out += u',';
    out += payload;
    out += u',';
    out += target;
    if (RuleActionExt::hasParams(ruleAction)) {
        if (src) {
            out += u',' + srcFlag;
        }
        if (noResolve) {
            out += u',' + noResolveFlag;
        }
    }
    return out;
}

} // namespace nelmo
