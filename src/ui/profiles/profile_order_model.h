#pragma once

// The sort sheet's working list (QML `ProfileOrderModel`): a copy of the profiles taken when the sheet
// opens, on which every move acts; saving hands its ids on, closing otherwise drops it.

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ProfileOrderModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { profileIdRole = Qt::UserRole + 1, labelRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // The rows as maps of `profileId` and `label`.
    Q_INVOKABLE void load(const QVariantList& rows);
    // Moves the row at `from` to the drop place `to`, counted in the list before the row is lifted out
    // (dropping just below row k is k + 1). Places outside the list change nothing.
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE QStringList ids() const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString profileId;
        QString label;
    };
    QList<Row> m_rows;
};

} // namespace nelmo
