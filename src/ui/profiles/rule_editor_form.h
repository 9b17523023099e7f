#pragma once

// The rule editor's form (QML `RuleEditorForm`): the rule it starts from, the three steps and the
// flags as the dialog binds them, the value's message, and at `done` the finished rule. It stores
// nothing: whoever opened the dialog stores the result. A rule crosses to QML as a map with "id" (text),
// "value" (the line) and "order" (text, absent for none).

#include "models/rule.h"
#include "ui/kit/form_backend.h"
#include "ui/profiles/rule_editor_rules.h"

#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace nelmo {

class RuleEditorForm : public FormBackend {
    Q_OBJECT
    QML_ELEMENT
    // The rule to edit; an empty map for a new rule.
    Q_PROPERTY(QVariantMap rule READ rule WRITE setRule NOTIFY ruleChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY ruleChanged)
    // The types offered: each a map of "label" and "description".
    Q_PROPERTY(QVariantList actions READ actions NOTIFY ruleChanged)
    Q_PROPERTY(int actionIndex READ actionIndex WRITE setActionIndex NOTIFY choiceChanged)
    // DIRECT, REJECT, MATCH: each a map of "label", "description", "icon" and "color".
    Q_PROPERTY(QVariantList targets READ targets CONSTANT)
    Q_PROPERTY(int targetIndex READ targetIndex WRITE setTargetIndex NOTIFY choiceChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY choiceChanged)
    Q_PROPERTY(bool src READ src WRITE setSrc NOTIFY choiceChanged)
    Q_PROPERTY(bool noResolve READ noResolve WRITE setNoResolve NOTIFY choiceChanged)
    // Whether the flag cards show: the type takes flags.
    Q_PROPERTY(bool showsFlags READ showsFlags NOTIFY choiceChanged)
    // Whether the value field holds the whole line (types whose line the steps cannot express).
    Q_PROPERTY(bool wholeLine READ wholeLine NOTIFY choiceChanged)
    Q_PROPERTY(QString example READ example NOTIFY choiceChanged)
    // The value field's label.
    Q_PROPERTY(QString valueLabel READ valueLabel NOTIFY choiceChanged)
    // The value's message after a refused submit; empty when none.
    Q_PROPERTY(QString valueError READ valueError NOTIFY valueErrorChanged)
    // The finished rule, set just before `done`.
    Q_PROPERTY(QVariantMap result READ result NOTIFY done)

public:
    explicit RuleEditorForm(QObject* parent = nullptr);

    static QVariantMap toMap(const Rule& rule);
    // None for a map without a line.
    static std::optional<Rule> fromMap(const QVariantMap& map);

    QVariantMap rule() const;
    void setRule(const QVariantMap& rule);
    bool editing() const { return m_rule.has_value(); }
    QVariantList actions() const;
    int actionIndex() const;
    void setActionIndex(int index);
    QVariantList targets() const;
    int targetIndex() const { return int(enumIndex(m_choice.target)); }
    void setTargetIndex(int index);
    QString value() const { return m_choice.value; }
    void setValue(const QString& value);
    bool src() const { return m_choice.src; }
    void setSrc(bool src);
    bool noResolve() const { return m_choice.noResolve; }
    void setNoResolve(bool noResolve);
    bool showsFlags() const;
    bool wholeLine() const;
    QString example() const;
    QString valueLabel() const;
    QString valueError() const { return m_valueError; }
    QVariantMap result() const { return m_result ? toMap(*m_result) : QVariantMap(); }

Q_SIGNALS:
    void ruleChanged();
    void choiceChanged();
    void valueErrorChanged();

protected:
    bool validate() override;
    void send() override;

private:
    void setChoice(const RuleEditorRules::Choice& choice);
    void setValueError(const QString& text);

    std::optional<Rule> m_rule;
    QList<RuleAction> m_offered;
    RuleEditorRules::Choice m_choice;
    QString m_valueError;
    std::optional<Rule> m_result;
};

} // namespace nelmo
