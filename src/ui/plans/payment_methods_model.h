/*
 * Declares a flat list model that holds the methods twice: as they were given, and as rows that
 * add the selection flag. The rows are rebuilt from the plain list whenever either the methods or
 * the choice changes.
 */
#pragma once

// The panel's payment methods in its order, with the one the user picked marked.

#include "airport/v2_plan_records.h"
#include "ui/kit/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PaymentMethodsModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a payment dialog")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Numbered from past Qt::UserRole, clear of Qt's own roles.
    enum Role { methodIdRole = Qt::UserRole + 1, nameRole, selectedRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<V2PaymentMethod>& methods() const { return m_methods; }
    void setMethods(const QList<V2PaymentMethod>& methods, qint64 selected);
    void setSelected(qint64 selected);

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        V2PaymentMethod method;
        bool selected = false;
    };
    QList<Row> rowsOf(const QList<V2PaymentMethod>& methods, qint64 selected) const;

    // The list as last given; setSelected rebuilds the rows from it.
    QList<V2PaymentMethod> m_methods;
    QList<Row> m_rows;
};

} // namespace nelmo
