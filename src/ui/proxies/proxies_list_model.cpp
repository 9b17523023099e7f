/*
 * Serves the flat entries as rows and joins to them, by group name, the header data held in
 * m_headers. setEntries changes the rows and then rebuilds m_headerRows and m_groupNames, two
 * parallel lists that the group lookups rely on. setHeader changes no rows: it stores the data and
 * reports the header's row if the group is listed.
 */
#include "ui/proxies/proxies_list_model.h"

#include "ui/proxies/region_names.h"

namespace nelmo {

namespace {

QString kindName(ProxiesListEntryKind kind) {
    switch (kind) {
    case ProxiesListEntryKind::header:
        return QStringLiteral("header");
    case ProxiesListEntryKind::gap:
        return QStringLiteral("gap");
    case ProxiesListEntryKind::region:
        return QStringLiteral("region");
    case ProxiesListEntryKind::cards:
        return QStringLiteral("cards");
    }
    return {};
}

} // namespace

ProxiesListModel::ProxiesListModel(QObject* parent)
    : QAbstractListModel(parent) {}

int ProxiesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ProxiesListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const ProxiesListEntry& entry = m_entries.at(index.row());
    // Looked up only for the roles that need it; a group without stored data gives an empty
    // GroupHeader.
    const auto header = [&] { return m_headers.value(entry.groupName); };
    switch (role) {
    case kindRole:
        return kindName(entry.kind);
    case groupNameRole:
        return entry.groupName;
    case regionKeyRole:
        return entry.regionKey;
    case regionNameRole:
        return regionName(entry.regionKey);
    case regionEmojiRole:
        return regionEmoji(entry.regionKey).value_or(QString());
    case groupTypeRole:
        return header().typeName;
    case groupIconRole:
        return header().icon;
    case testUrlRole:
        return header().testUrl;
    case selectedNameRole:
        return header().selectedName;
    case unfoldedRole:
        return header().unfolded;
    case testingRole:
        return header().testing;
    case sliceRole:
        // Other kinds of row, or a list without m_cardsOf, still give a RowSlice, an empty one, so
        // the role keeps one type.
        return entry.kind == ProxiesListEntryKind::cards && m_cardsOf
                   ? QVariant::fromValue(RowSlice{m_cardsOf(entry.groupName), entry.first, entry.count})
                   : QVariant::fromValue(RowSlice{});
    default:
        return {};
    }
}

QHash<int, QByteArray> ProxiesListModel::roleNames() const {
    return {{kindRole, "kind"},
            {groupNameRole, "groupName"},
            {regionKeyRole, "regionKey"},
            {regionNameRole, "regionName"},
            {regionEmojiRole, "regionEmoji"},
            {groupTypeRole, "groupType"},
            {groupIconRole, "groupIcon"},
            {testUrlRole, "testUrl"},
            {selectedNameRole, "selectedName"},
            {unfoldedRole, "unfolded"},
            {testingRole, "testing"},
            {sliceRole, "slice"}};
}

void ProxiesListModel::setEntries(const QList<ProxiesListEntry>& entries) {
    // Only the rows between the common start and the common end change.
    const qsizetype shorter = std::min(entries.size(), m_entries.size());
    qsizetype head = 0;
    while (head < shorter && entries.at(head) == m_entries.at(head)) {
        ++head;
    }
    qsizetype tail = 0;
    // The limit keeps the tail from counting rows already in the head. Unfolding the first of two
    // groups with one row of cards turns 4 entries into 6: head 2 and tail 2, so nothing is
    // removed and 2 rows are inserted at row 2.
    while (tail < shorter - head &&
           entries.at(entries.size() - 1 - tail) == m_entries.at(m_entries.size() - 1 - tail)) {
        ++tail;
    }
    const qsizetype removed = m_entries.size() - head - tail;
    const qsizetype inserted = entries.size() - head - tail;
    // Removal comes first, so the insertion below can use the same start row. Each step is skipped
    // when empty, since the begin calls need a last row not before the first.
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_entries.remove(head, removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, int(head), int(head + inserted - 1));
        // Makes room with default entries in one move, which the copy then overwrites before the
        // insertion is announced as done.
        m_entries.insert(head, inserted, ProxiesListEntry());
        std::copy(entries.begin() + head, entries.begin() + head + inserted, m_entries.begin() + head);
        endInsertRows();
    }
    // Read before the clearing below, while m_headerRows still describes the old entries.
    const int oldGroups = groupCount();
    m_headerRows.clear();
    m_groupNames.clear();
    // Walking the rows upwards leaves m_headerRows in rising order, which the binary search in
    // groupIndexAt needs.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).kind == ProxiesListEntryKind::header) {
            m_headerRows.append(row);
            m_groupNames.append(m_entries.at(row).groupName);
        }
    }
    if (groupCount() != oldGroups) {
        Q_EMIT groupCountChanged();
    }
}

void ProxiesListModel::setHeader(const QString& groupName, const GroupHeader& header) {
    auto found = m_headers.find(groupName);
    // Callers can pass every group's header again at little cost: equal data tells no row.
    if (found != m_headers.end() && *found == header) {
        return;
    }
    m_headers.insert(groupName, header);
    const int group = groupIndexOf(groupName);
    // Data for a group not listed is kept without a signal and read once its rows come.
    if (group >= 0) {
        const QModelIndex changed = index(m_headerRows.at(group));
        Q_EMIT dataChanged(
            changed, changed,
            {groupTypeRole, groupIconRole, testUrlRole, selectedNameRole, unfoldedRole, testingRole});
    }
}

int ProxiesListModel::headerRow(int groupIndex) const {
    return groupIndex >= 0 && groupIndex < m_headerRows.size() ? m_headerRows.at(groupIndex) : -1;
}

int ProxiesListModel::groupIndexOf(const QString& groupName) const {
    return int(m_groupNames.indexOf(groupName));
}

int ProxiesListModel::groupIndexAt(int row) const {
    // Finds the first header after the row and steps one back. With headers at rows 0, 2 and 8,
    // row 5 gives position 2 and so group 1; a row before the first header gives -1.
    const auto after = std::upper_bound(m_headerRows.begin(), m_headerRows.end(), row);
    return int(after - m_headerRows.begin()) - 1;
}

} // namespace nelmo
