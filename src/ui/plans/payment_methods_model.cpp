/*
 * Presents payment methods to QML as rows with one selection flag each. setMethods keeps the plain
 * list and hands rows freshly built from it to showSnapshot; setSelected takes the same path with
 * the stored list, so new methods and a new choice are told to views in one way.
 */
#include "ui/plans/payment_methods_model.h"

namespace nelmo {

int PaymentMethodsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PaymentMethodsModel::data(const QModelIndex& index, int role) const {
    // Turns away foreign, nested and out-of-range indexes, so the at() below stays within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case methodIdRole:
        return row.method.id;
    case nameRole:
        return row.method.name;
    case selectedRole:
        return row.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentMethodsModel::roleNames() const {
    return {{methodIdRole, "methodId"}, {nameRole, "name"}, {selectedRole, "selected"}};
}

QList<PaymentMethodsModel::Row> PaymentMethodsModel::rowsOf(const QList<V2PaymentMethod>& methods,
                                                            qint64 selected) const {
    QList<Row> rows;
    for (const V2PaymentMethod& method : methods) {
        // An id that matches no method leaves every row unmarked.
        rows.append({.method = method, .selected = method.id == selected});
    }
    return rows;
}

void PaymentMethodsModel::setMethods(const QList<V2PaymentMethod>& methods, qint64 selected) {
    const int before = count();
    // Coming from setSelected, `methods` is m_methods itself; the self-assignment leaves the QList
    // as it was.
    m_methods = methods;
    showSnapshot(
        m_rows, rowsOf(methods, selected), [](const Row& row) { return row.method.id; },
        [](const Row& shown, const Row& row) {
            // The id is not compared because it is the row's key.
            QList<int> roles;
            if (shown.method.name != row.method.name) {
                roles.append(nameRole);
            }
            if (shown.selected != row.selected) {
                roles.append(selectedRole);
            }
            return roles;
        });
    if (before != count()) {
        Q_EMIT countChanged();
    }
}

void PaymentMethodsModel::setSelected(qint64 selected) {
    setMethods(m_methods, selected);
}

} // namespace nelmo
