/*
 * Shows one profile's added rules as rows and turns the user's edits into writes on the store's
 * rule list. Edits never change m_rows directly: they go to m_rules, and the rows follow when the
 * listener set up by setProfileId() passes a list to show(). The selection is a separate set of
 * rule ids, so it does not depend on row positions.
 */
#include "ui/profiles/added_rules_model.h"

#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/profiles/id_text.h"
#include "ui/profiles/profile_screen_links.h"

namespace nelmo {

AddedRulesModel::AddedRulesModel(QObject* parent)
    : AddedRulesModel(ProfileScreenLinks::installed().store, ProfileScreenLinks::installed().feedback,
                      parent) {}

AddedRulesModel::AddedRulesModel(Store& store, UserFeedback& feedback, QObject* parent)
    : KeyedListModel(parent)
    , m_store(store)
    , m_feedback(feedback) {}

int AddedRulesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AddedRulesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case ruleIdRole:
        // Sent as text because a JavaScript number is exact for whole numbers only up to 2^53, and
        // a qint64 can be larger.
        return QString::number(row.id);
    case valueRole:
        return row.value;
    case selectedRole:
        return m_selection.contains(row.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> AddedRulesModel::roleNames() const {
    return {{ruleIdRole, "ruleId"}, {valueRole, "value"}, {selectedRole, "selected"}};
}

QString AddedRulesModel::profileId() const {
    return textOfId(m_profileId);
}

void AddedRulesModel::setProfileId(const QString& profileId) {
    const std::optional<qint64> next = idFromText(profileId);
    if (next == m_profileId) {
        return;
    }
    m_profileId = next;
    // Without this reset, a change to no profile would leave the former subscription in m_watch.
    m_watch = {};
    m_rules = next ? &m_store.profileAddedRulesProvider(*next) : nullptr;
    if (m_rules) {
        m_watch = m_rules->listen(
            [this](const AsyncValue<QList<Rule>>& value) {
                // While the list loads, it shows no rows.
                show(value.data ? *value.data : QList<Rule>());
            },
            true);
    } else {
        show({});
    }
    Q_EMIT profileIdChanged();
}

void AddedRulesModel::show(const QList<Rule>& rules) {
    m_list = rules;
    QList<Row> next;
    next.reserve(rules.size());
    for (const Rule& rule : rules) {
        next.append({rule.id, rule.value});
    }
    // Taken before the rows are replaced, so that countChanged is sent for a different number of
    // rows but not for an edited or moved rule.
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.id; },
        [](const Row& shown, const Row& row) {
            // Rows are matched by id, so the value is all that can differ here. Rule 7 with a new
            // line reports valueRole; selection is not part of a row and is announced by
            // setSelection().
            return shown.value == row.value ? QList<int>() : QList<int>{valueRole};
        });
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

void AddedRulesModel::addRuleLine(const QString& line) {
    if (m_rules) {
        runDetached(m_rules->put(Rule::fromValue(line)), QStringLiteral("addRule"));
    }
}

void AddedRulesModel::replaceRule(const QString& ruleId, const QString& line) {
    const std::optional<qint64> id = idFromText(ruleId);
    if (m_rules && id) {
        runDetached(m_rules->put(Rule{.id = *id, .value = line}), QStringLiteral("editRule"));
    }
}

void AddedRulesModel::setSelection(QSet<qint64> selection) {
    if (selection == m_selection) {
        return;
    }
    // The new set is in place before any signal, since data() reads m_selection when a view asks
    // again. Going from {1, 2} to {2, 3} signals the rows of 1 and 3 and leaves 2 alone.
    const QSet<qint64> before = std::exchange(m_selection, std::move(selection));
    for (int row = 0; row < m_rows.size(); ++row) {
        const qint64 id = m_rows.at(row).id;
        if (before.contains(id) != m_selection.contains(id)) {
            Q_EMIT dataChanged(index(row), index(row), {selectedRole});
        }
    }
    Q_EMIT selectionChanged();
}

void AddedRulesModel::toggleSelected(const QString& ruleId) {
    const std::optional<qint64> id = idFromText(ruleId);
    if (!id) {
        return;
    }
    QSet<qint64> next = m_selection;
    // remove() returns false when the id was not in the set, which means it has to be selected
    // now.
    if (!next.remove(*id)) {
        next.insert(*id);
    }
    setSelection(std::move(next));
}

void AddedRulesModel::selectAll() {
    QSet<qint64> all;
    for (const Row& row : std::as_const(m_rows)) {
        all.insert(row.id);
    }
    setSelection(m_selection.contains(all) ? QSet<qint64>() : all);
}

void AddedRulesModel::clearSelection() {
    setSelection({});
}

void AddedRulesModel::deleteSelected() {
    if (m_rules && !m_selection.isEmpty()) {
        // The ids are copied now, so the question covers what was selected when it was asked, even
        // if the selection changes meanwhile.
        runDetached(deleteAfterQuestion(this, m_feedback, m_selection.values()),
                    QStringLiteral("deleteRules"));
    }
}

QCoro::Task<void> AddedRulesModel::deleteAfterQuestion(QPointer<AddedRulesModel> self, UserFeedback& feedback,
                                                       QList<qint64> ids) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking = feedback.showMessage(texts.deleteSelectedRulesTip(), true, texts.tip());
    const std::optional<bool> confirmed = co_await asking;
    // The model may be destroyed or lose its profile while the question is open. A dialog closed
    // without an answer counts as no.
    if (!self || !confirmed.value_or(false) || !self->m_rules) {
        co_return;
    }
    auto deleting = self->m_rules->delAll(ids);
    co_await std::move(deleting);
    if (self) {
        self->clearSelection();
    }
}

int AddedRulesModel::rowOf(const QString& ruleId) const {
    const std::optional<qint64> id = idFromText(ruleId);
    for (int row = 0; row < m_rows.size(); ++row) {
        // An unreadable id is an empty optional, which equals no row's id, so the result is -1.
        if (m_rows.at(row).id == id) {
            return row;
        }
    }
    return -1;
}

void AddedRulesModel::move(int from, int to) {
    // `to` may equal the row count because it names a gap: with 3 rows, `from` runs from 0 to 2
    // and `to` from 0 to 3, where 3 is the end.
    if (!m_rules || from < 0 || from >= m_rows.size() || to < 0 || to > m_rows.size()) {
        return;
    }
    runDetached(m_rules->order(from, to), QStringLiteral("orderRule"));
}

} // namespace nelmo
