/*
 * Holds a reorderable copy of profile ids and labels, apart from any stored list. load() replaces
 * the whole copy, move() shifts one row within it, and ids() reads the resulting order back.
 */
#include "ui/profiles/profile_order_model.h"

namespace nelmo {

int ProfileOrderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProfileOrderModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    return role == profileIdRole ? row.profileId : role == labelRole ? row.label : QVariant();
}

QHash<int, QByteArray> ProfileOrderModel::roleNames() const {
    return {{profileIdRole, "profileId"}, {labelRole, "label"}};
}

void ProfileOrderModel::load(const QVariantList& rows) {
    beginResetModel();
    m_rows.clear();
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        m_rows.append({map.value(QStringLiteral("profileId")).toString(),
                       map.value(QStringLiteral("label")).toString()});
    }
    endResetModel();
    Q_EMIT countChanged();
}

void ProfileOrderModel::move(int from, int to) {
    // `to` may equal the row count, which means dropping after the last row; `from` must name an
    // existing row.
    if (from < 0 || from >= m_rows.size() || to < 0 || to > m_rows.size()) {
        return;
    }
    // Lifting the row out shifts later places up by one. In A B C D, moving from 1 to 3 gives
    // target 2 and the order A C B D. Both `to` = 1 and `to` = 2 leave B where it is, and
    // beginMoveRows must not be called for those.
    const int target = from < to ? to - 1 : to;
    if (target == from) {
        return;
    }
    // Qt counts the destination before the removal too.
    beginMoveRows({}, from, from, {}, to);
    m_rows.move(from, target);
    endMoveRows();
}

QStringList ProfileOrderModel::ids() const {
    QStringList ids;
    for (const Row& row : m_rows) {
        ids.append(row.profileId);
    }
    return ids;
}

} // namespace nelmo
