/*
 * Keeps one RuleEditorRules::Choice as the form's whole editable state. setRule fills it from a
 * stored rule or resets it for a new one, the step and flag setters each copy it, change a field
 * and hand the copy to setChoice, and the getters derive labels, example and flag visibility from
 * it. On submit, validate judges the choice and send turns it into a line, which becomes the
 * result announced by done. The parsing, checking and writing of lines are left to
 * RuleEditorRules, the words to RuleEditorTexts.
 */
#include "ui/profiles/rule_editor_form.h"

#include "l10n/app_localizations.h"
#include "models/parsed_rule.h"
#include "ui/profiles/rule_editor_texts.h"

#include <QColor>

namespace nelmo {

namespace {

// Rows of kTargetLooks are found by enumIndex of the target, so they must stand in the order of
// RuleTarget; swapping two would give a target the other's badge.
struct TargetLook {
    const char* icon;
    // Alpha first, as QColor::fromRgba reads it: 0xFF16A34A is opaque with red 0x16, green 0xA3
    // and blue 0x4A.
    QRgb color;
};

// Each target's badge: the icon and its colour.
constexpr std::array<TargetLook, enumCount<RuleTarget>> kTargetLooks{{
    {"fast_forward", 0xFF16A34A},
    {"block", 0xFFDC2626},
    {"shuffle", 0xFF2563EB},
}};

} // namespace

RuleEditorForm::RuleEditorForm(QObject* parent)
    : FormBackend(parent)
    , m_offered(RuleEditorRules::actionsOffered(std::nullopt)) {}

// The id travels as text because a QML number is a double and holds whole numbers exactly only up
// to 2^53, while the id is 64 bits wide.
QVariantMap RuleEditorForm::toMap(const Rule& rule) {
    QVariantMap map{{QStringLiteral("id"), QString::number(rule.id)}, {QStringLiteral("value"), rule.value}};
    if (rule.order) {
        map.insert(QStringLiteral("order"), *rule.order);
    }
    return map;
}

// The presence of "value" alone decides between a rule and none, so an empty map means a new rule.
// A missing or unreadable id becomes 0, and an order that is absent or null becomes no order.
std::optional<Rule> RuleEditorForm::fromMap(const QVariantMap& map) {
    if (!map.contains(QStringLiteral("value"))) {
        return std::nullopt;
    }
    const QVariant order = map.value(QStringLiteral("order"));
    return Rule{.id = map.value(QStringLiteral("id")).toString().toLongLong(),
                .value = map.value(QStringLiteral("value")).toString(),
                .order = order.isValid() && !order.isNull() ? std::optional(order.toString()) : std::nullopt};
}

QVariantMap RuleEditorForm::rule() const {
    return m_rule ? toMap(*m_rule) : QVariantMap();
}

// The offered types are replaced before the choice, since actionIndex looks the type up in
// m_offered. For a stored RULE-SET rule the list grows to seven and the type sits at index 6. A
// stored line that cannot be parsed gives the default choice, yet m_rule keeps its id and order
// for send.
void RuleEditorForm::setRule(const QVariantMap& rule) {
    m_rule = fromMap(rule);
    const RuleEditorRules::Choice choice = RuleEditorRules::choiceOf(m_rule);
    m_offered = RuleEditorRules::actionsOffered(m_rule ? std::optional(choice.action) : std::nullopt);
    Q_EMIT ruleChanged();
    if (m_rule) {
        setChoice(choice);
    } else {
        // A new rule keeps what was typed: only the type and the target start again.
        RuleEditorRules::Choice fresh = m_choice;
        fresh.action = RuleAction::DOMAIN;
        fresh.target = RuleTarget::DIRECT;
        setChoice(fresh);
    }
    setValueError({});
}

QVariantList RuleEditorForm::actions() const {
    QVariantList out;
    for (const RuleAction action : m_offered) {
        out.append(QVariantMap{{QStringLiteral("label"), RuleEditorTexts::actionLabel(action)},
                               {QStringLiteral("description"), RuleEditorTexts::actionDescription(action)}});
    }
    return out;
}

// The position within m_offered, not the enum's own index; -1 when the type is not in the list.
int RuleEditorForm::actionIndex() const {
    return int(m_offered.indexOf(m_choice.action));
}

// The value is worked out from both the old and the new type, so it has to be computed while
// m_choice still holds the old one. Leaving a whole-line type for DOMAIN empties the field;
// choosing the same type again changes nothing.
void RuleEditorForm::setActionIndex(int index) {
    if (index < 0 || index >= m_offered.size()) {
        return;
    }
    RuleEditorRules::Choice next = m_choice;
    next.action = m_offered.at(index);
    next.value = RuleEditorRules::valueAfterTypeSwitch(m_choice.action, next.action, m_choice.value, m_rule);
    setChoice(next);
}

QVariantList RuleEditorForm::targets() const {
    QVariantList out;
    for (const RuleTarget target : enumValues<RuleTarget>()) {
        const TargetLook& look = kTargetLooks[std::size_t(enumIndex(target))];
        out.append(QVariantMap{{QStringLiteral("label"), RuleEditorTexts::targetLabel(target)},
                               {QStringLiteral("description"), RuleEditorTexts::targetDescription(target)},
                               {QStringLiteral("icon"), QString::fromLatin1(look.icon)},
                               {QStringLiteral("color"), QColor::fromRgba(look.color)}});
    }
    return out;
}

// The range check comes before the cast, which would otherwise make a RuleTarget that matches no
// enumerator.
void RuleEditorForm::setTargetIndex(int index) {
    if (index < 0 || std::size_t(index) >= enumCount<RuleTarget>) {
        return;
    }
    RuleEditorRules::Choice next = m_choice;
    next.target = RuleTarget(index);
    setChoice(next);
}

// Keeps the text exactly as typed; trimming and added prefixes happen only when it is checked and
// written. An error message already shown stays until the next validate or setRule.
void RuleEditorForm::setValue(const QString& value) {
    RuleEditorRules::Choice next = m_choice;
    next.value = value;
    setChoice(next);
}

void RuleEditorForm::setSrc(bool src) {
    RuleEditorRules::Choice next = m_choice;
    next.src = src;
    setChoice(next);
}

void RuleEditorForm::setNoResolve(bool noResolve) {
    RuleEditorRules::Choice next = m_choice;
    next.noResolve = noResolve;
    setChoice(next);
}

// Whole-line types carry their flags inside the text itself, so separate switches would have no
// effect on the line.
bool RuleEditorForm::showsFlags() const {
    return !wholeLine() && RuleActionExt::hasParams(m_choice.action);
}

bool RuleEditorForm::wholeLine() const {
    return RuleEditorRules::editsWholeLine(m_choice.action);
}

QString RuleEditorForm::example() const {
    return RuleEditorTexts::actionExample(m_choice.action);
}

QString RuleEditorForm::valueLabel() const {
    const AppLocalizations& texts = AppLocalizations::current();
    // The raw line's name has no accessor of its own: the routing view's catalogue entry.
    return wholeLine() ? AppLocalizations::computed(QStringLiteral("effectiveRoutingRulesRawLine"))
                       : texts.ruleEditorLabelMatchWhat();
}

// Any fault refuses the submit and leaves its message in valueError. The empty message names the
// field through valueLabel, so it matches the label shown for the type.
bool RuleEditorForm::validate() {
    const AppLocalizations& texts = AppLocalizations::current();
    switch (RuleEditorRules::checkValue(m_choice.action, m_choice.value)) {
    case RuleEditorRules::ValueFault::empty:
        setValueError(texts.emptyTip(valueLabel()));
        return false;
    case RuleEditorRules::ValueFault::format:
        setValueError(texts.ruleEditorExampleFallback());
        return false;
    case RuleEditorRules::ValueFault::none:
        setValueError({});
        return true;
    }
    return false;
}

// Relies on validate having accepted the choice, as lineOf checks nothing. An edited rule keeps
// its id and order and gets only a new line. m_result is set before done because QML reads result
// when that signal arrives.
void RuleEditorForm::send() {
    const QString line = RuleEditorRules::lineOf(m_choice);
    if (m_rule) {
        Rule edited = *m_rule;
        edited.value = line;
        m_result = edited;
    } else {
        m_result = Rule::fromValue(line);
    }
    Q_EMIT done();
}

// The one place that writes m_choice. Ignoring an equal choice keeps a two-way QML binding from
// echoing a change back and forth.
void RuleEditorForm::setChoice(const RuleEditorRules::Choice& choice) {
    if (choice == m_choice) {
        return;
    }
    m_choice = choice;
    Q_EMIT choiceChanged();
}

void RuleEditorForm::setValueError(const QString& text) {
    if (text != m_valueError) {
        m_valueError = text;
        Q_EMIT valueErrorChanged();
    }
}

} // namespace nelmo
