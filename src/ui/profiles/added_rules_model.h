#pragma once

// The rules added to one profile as the override page lists them (QML `AddedRulesModel`): in their stored
// order, with a selection of this list's own. Adding, replacing, deleting the selection (after a
// question) and moving a rule are stored at once; the running core is left alone.

#include "models/rule.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class Store;
class ProfileAddedRules;
class UserFeedback;

class AddedRulesModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    // The profile's id as text; set once by the page.
    Q_PROPERTY(QString profileId READ profileId WRITE setProfileId NOTIFY profileIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionChanged)

public:
    enum Role { ruleIdRole = Qt::UserRole + 1, valueRole, selectedRole };

    explicit AddedRulesModel(QObject* parent = nullptr);
    AddedRulesModel(Store& store, UserFeedback& feedback, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString profileId() const;
    void setProfileId(const QString& profileId);
    int count() const { return int(m_rows.size()); }
    int selectionCount() const { return int(m_selection.size()); }

    // A new rule of the line, shown first at once.
    Q_INVOKABLE void addRuleLine(const QString& line);
    // The rule's line replaced in place; its place in the order is kept.
    Q_INVOKABLE void replaceRule(const QString& ruleId, const QString& line);
    Q_INVOKABLE void toggleSelected(const QString& ruleId);
    // Selects every rule, or none when every rule is selected already.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    // Asks, then deletes the selected rules and clears the selection; nothing without Confirm.
    Q_INVOKABLE void deleteSelected();
    // The row of the rule now; -1 when it is not listed. (A delegate's `index` is not told of moves.)
    Q_INVOKABLE int rowOf(const QString& ruleId) const;
    // Moves the rule at `from` to the gap `to` (0 to count, counted before it is taken out); a move
    // outside the list changes nothing.
    Q_INVOKABLE void move(int from, int to);

Q_SIGNALS:
    void profileIdChanged();
    void countChanged();
    void selectionChanged();

private:
    struct Row {
        qint64 id = 0;
        QString value;
        bool operator==(const Row&) const = default;
    };

    void show(const QList<Rule>& rules);
    void setSelection(QSet<qint64> selection);
    static QCoro::Task<void> deleteAfterQuestion(QPointer<AddedRulesModel> self, UserFeedback& feedback,
                                                 QList<qint64> ids);

    Store& m_store;
    UserFeedback& m_feedback;
    ProfileAddedRules* m_rules = nullptr;
    std::optional<qint64> m_profileId;
    QList<Rule> m_list;
    QList<Row> m_rows;
    QSet<qint64> m_selection;
    Subscription m_watch;
};

} // namespace nelmo
