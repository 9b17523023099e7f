/*
 * Keeps an editable list of texts as a Qt list model, next to the list it started from and a set
 * of selected texts. Edits change the current list and tell the views through the matching row
 * signals, then itemsChanged refreshes the properties derived from the list. Selection is stored
 * by text rather than by row, so it survives moves without any bookkeeping. Changes of selection
 * alone go through setSelection, which tells only the rows affected.
 */
#include "ui/kit/list_input_editor.h"

#include <algorithm>

namespace nelmo {

ListInputEditor::ListInputEditor(QObject* parent)
    : QAbstractListModel(parent) {}

int ListInputEditor::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ListInputEditor::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QString& text = m_items[index.row()];
    switch (role) {
    case textRole:
        return text;
    case selectedRole:
        return m_selection.contains(text);
    case isFirstRole:
        return index.row() == 0;
    case isLastRole:
        return index.row() == m_items.size() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListInputEditor::roleNames() const {
    return {{textRole, "text"}, {selectedRole, "selected"}, {isFirstRole, "isFirst"}, {isLastRole, "isLast"}};
}

void ListInputEditor::setOriginItems(const QStringList& items) {
    // Both lists are compared, so setting the same origin again after edits still throws the edits
    // away.
    if (items == m_origin && items == m_items) {
        return;
    }
    beginResetModel();
    m_origin = items;
    m_items = items;
    m_selection.clear();
    endResetModel();
    Q_EMIT originItemsChanged();
    Q_EMIT itemsChanged();
    Q_EMIT selectionChanged();
}

bool ListInputEditor::isDuplicate(const QString& candidate, const QString& editing) const {
    return m_items.contains(candidate) && candidate != editing;
}

// The text must not be in the list yet: equal texts would share one selection entry, and lookups
// by text find only the first row.
void ListInputEditor::add(const QString& text) {
    const int row = int(m_items.size());
    beginInsertRows({}, row, row);
    m_items.append(text);
    endInsertRows();
    announceRowEnds(row);
    Q_EMIT itemsChanged();
}

void ListInputEditor::replace(const QString& previous, const QString& text) {
    const int row = int(m_items.indexOf(previous));
    if (row < 0 || previous == text) {
        return;
    }
    m_items[row] = text;
    // The selection holds texts, so a selected row stays selected only if its entry is renamed
    // too. The number of selected rows stays the same, so selectionChanged is not needed.
    if (m_selection.remove(previous)) {
        m_selection.insert(text);
    }
    Q_EMIT dataChanged(index(row), index(row), {textRole, selectedRole});
    Q_EMIT itemsChanged();
}

void ListInputEditor::move(int from, int to) {
    const int rows = int(m_items.size());
    if (from < 0 || from >= rows || to < 0 || to > rows) {
        return;
    }
    // `to` is a slot of the list before the move; once the row is taken out, later slots move up by one.
    const int destination = from < to ? to - 1 : to;
    if (destination == from) {
        return;
    }
    // Qt also counts the target slot before the move, so it gets `to`, while QList::move needs the
    // final index. Moving row 1 to slot 3 in A B C D gives destination 2 and A C B D.
    beginMoveRows({}, from, from, {}, to);
    m_items.move(from, destination);
    endMoveRows();
    const int first = std::min(from, destination);
    const int last = std::max(from, destination);
    // Rows between the two ends shift by one, so any of them may have become, or stopped being,
    // the first or last.
    Q_EMIT dataChanged(index(first), index(last), {isFirstRole, isLastRole});
    Q_EMIT itemsChanged();
}

void ListInputEditor::toggleSelected(const QString& text) {
    QSet<QString> selection = m_selection;
    if (!selection.remove(text)) {
        selection.insert(text);
    }
    setSelection(std::move(selection));
}

void ListInputEditor::selectAll() {
    const QSet<QString> all(m_items.cbegin(), m_items.cend());
    // On an empty list `all` is empty and counts as contained, so the selection is cleared.
    setSelection(m_selection.contains(all) ? QSet<QString>() : all);
}

void ListInputEditor::deleteSelected() {
    // Going from the bottom up keeps the indexes still to be visited valid after a removal.
    for (int row = int(m_items.size()) - 1; row >= 0; --row) {
        if (m_selection.contains(m_items[row])) {
            beginRemoveRows({}, row, row);
            m_items.removeAt(row);
            endRemoveRows();
        }
    }
    if (!m_items.isEmpty()) {
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), {isFirstRole, isLastRole});
    }
    // Cleared only after the loop, which reads the selection to find its rows.
    setSelection({});
    Q_EMIT itemsChanged();
}

void ListInputEditor::reset() {
    // An unedited list returns here with its selection untouched.
    if (m_items == m_origin) {
        return;
    }
    beginResetModel();
    m_items = m_origin;
    m_selection.clear();
    endResetModel();
    Q_EMIT itemsChanged();
    Q_EMIT selectionChanged();
}

bool ListInputEditor::leave() {
    if (selecting()) {
        setSelection({});
        return false;
    }
    return true;
}

void ListInputEditor::setSelection(QSet<QString> selection) {
    if (selection == m_selection) {
        return;
    }
    // The texts in just one of the two sets: from {a, b} to {b, c} these are a and c, so b's row
    // is not told.
    const QSet<QString> changed = (m_selection - selection) + (selection - m_selection);
    // Stored before the signals, because views read the role back while handling dataChanged.
    m_selection = std::move(selection);
    for (const QString& text : changed) {
        const int row = int(m_items.indexOf(text));
        if (row >= 0) {
            Q_EMIT dataChanged(index(row), index(row), {selectedRole});
        }
    }
    Q_EMIT selectionChanged();
}

void ListInputEditor::announceRowEnds(int oldCount) {
    // The row that was last is no longer.
    if (oldCount > 0) {
        Q_EMIT dataChanged(index(oldCount - 1), index(oldCount - 1), {isLastRole});
    }
}

} // namespace nelmo
