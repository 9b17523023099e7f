/*
 * Keeps one on/off row per global rule for a single profile by combining two watched lists: the
 * global rules and the ids that profile has disabled. Each watch callback stores its list and
 * calls show(), which rebuilds the rows and lets showSnapshot report the differences. A switch
 * flipped through setEnabled() goes to the disabled-ids provider and not into the rows, so the
 * list follows what the provider reports back.
 */
#include "ui/profiles/global_rule_switches_model.h"

#include "state/store.h"
#include "ui/profiles/id_text.h"
#include "ui/profiles/profile_screen_links.h"

namespace nelmo {

GlobalRuleSwitchesModel::GlobalRuleSwitchesModel(QObject* parent)
    : GlobalRuleSwitchesModel(ProfileScreenLinks::installed().store, parent) {}

GlobalRuleSwitchesModel::GlobalRuleSwitchesModel(Store& store, QObject* parent)
    : KeyedListModel(parent)
    , m_store(store) {
    // While either list loads, it counts as empty.
    m_globalWatch = store.globalRulesProvider.listen(
        [this](const AsyncValue<QList<Rule>>& value) {
            m_global = value.data.value_or(QList<Rule>());
            show();
        },
        true);
}

int GlobalRuleSwitchesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GlobalRuleSwitchesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case ruleIdRole:
        return QString::number(row.id);
    case valueRole:
        return row.value;
    case enabledRole:
        return row.enabled;
    default:
        return {};
    }
}

QHash<int, QByteArray> GlobalRuleSwitchesModel::roleNames() const {
    return {{ruleIdRole, "ruleId"}, {valueRole, "value"}, {enabledRole, "enabled"}};
}

QString GlobalRuleSwitchesModel::profileId() const {
    return textOfId(m_profileId);
}

void GlobalRuleSwitchesModel::setProfileId(const QString& profileId) {
    const std::optional<qint64> next = idFromText(profileId);
    if (next == m_profileId) {
        return;
    }
    m_profileId = next;
    m_disabledWatch = {};
    // Without a valid id this stays null, and setEnabled() relies on that to ignore switches while
    // no profile is set.
    m_disabled = next ? &m_store.profileDisabledRuleIdsProvider(*next) : nullptr;
    // The previous profile's ids must not colour the new profile's rows, so they go before
    // anything is shown.
    m_disabledIds.clear();
    if (m_disabled) {
        m_disabledWatch = m_disabled->listen(
            [this](const AsyncValue<QList<qint64>>& value) {
                const QList<qint64> ids = value.data.value_or(QList<qint64>());
                m_disabledIds = QSet<qint64>(ids.begin(), ids.end());
                show();
            },
            true);
    }
    // With no profile there is no watch to call show(), so it is called here; every rule then
    // reads as on.
    show();
    Q_EMIT profileIdChanged();
}

void GlobalRuleSwitchesModel::show() {
    QList<Row> next;
    next.reserve(m_global.size());
    for (const Rule& rule : std::as_const(m_global)) {
        // With global rules 3, 5 and 8 and disabled ids {5, 9}, the rows are 3 on, 5 off and 8 on;
        // id 9 matches no rule and adds no row.
        next.append({rule.id, rule.value, !m_disabledIds.contains(rule.id)});
    }
    const qsizetype before = m_rows.size();
    showSnapshot(
        m_rows, next, [](const Row& row) { return row.id; },
        [](const Row& shown, const Row& row) {
            QList<int> roles;
            if (shown.value != row.value) {
                roles.append(valueRole);
            }
            if (shown.enabled != row.enabled) {
                roles.append(enabledRole);
            }
            return roles;
        });
    if (before != m_rows.size()) {
        Q_EMIT countChanged();
    }
}

void GlobalRuleSwitchesModel::setEnabled(const QString& ruleId, bool enabled) {
    bool ok = false;
    const qint64 id = ruleId.toLongLong(&ok);
    if (!m_disabled || !ok) {
        return;
    }
    // Only exceptions are kept, so switching on removes the id and switching off adds it.
    if (enabled) {
        m_disabled->del(id);
    } else {
        m_disabled->put(id);
    }
}

} // namespace nelmo
