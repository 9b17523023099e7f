/*
 * Keeps the tab names and the selected index together, and hands the selected group's name to the
 * callback. setGroups takes names from the state and select takes the user's choice; both end by
 * storing the group. The index is -1 only while there are no tabs.
 */
#include "ui/proxies/group_tabs_model.h"

namespace nelmo {

GroupTabsModel::GroupTabsModel(std::function<void(const QString&)> storeCurrentGroup, QObject* parent)
    : KeyedListModel(parent)
    , m_storeCurrentGroup(std::move(storeCurrentGroup)) {}

int GroupTabsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant GroupTabsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != nameRole) {
        return {};
    }
    return m_names.at(index.row());
}

QHash<int, QByteArray> GroupTabsModel::roleNames() const {
    return {{nameRole, "name"}};
}

void GroupTabsModel::setGroups(const QList<QString>& names, const std::optional<QString>& currentGroupName) {
    // Returns even when currentGroupName differs, so the selection stays.
    if (names == m_names) {
        return;
    }
    const bool sizeChanged = names.size() != m_names.size();
    // A name is its own key and the row's whole content, so a kept row has no roles to report.
    showSnapshot(
        m_names, names, [](const QString& name) { return name; },
        [](const QString&, const QString&) { return QList<int>(); });
    if (sizeChanged) {
        Q_EMIT countChanged();
    }
    // An unlisted group gives -1, which max turns into 0, the first tab.
    const int index = currentGroupName ? int(names.indexOf(*currentGroupName)) : -1;
    m_currentIndex = names.isEmpty() ? -1 : std::max(index, 0);
    // Told even when the number stays: a view moves its own current row along with the rows it moves.
    Q_EMIT currentIndexChanged();
    if (!names.isEmpty()) {
        m_storeCurrentGroup(names.at(m_currentIndex));
    }
}

void GroupTabsModel::select(int index) {
    if (index < 0 || index >= m_names.size()) {
        return;
    }
    if (index != m_currentIndex) {
        m_currentIndex = index;
        Q_EMIT currentIndexChanged();
    }
    // Stored even when the index was already selected.
    m_storeCurrentGroup(m_names.at(index));
}

} // namespace nelmo
