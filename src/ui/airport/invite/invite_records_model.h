#pragma once

// The invite page's history of rewarded sign-ups in the panel's order, shown by keys: a reload keeps
// the rows that stay and inserts or removes the others.

#include "airport/v2_invite_records.h"
#include "ui/kit/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class InviteRecordsModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the invite page's model")

public:
    enum Role { maskedEmailRole = Qt::UserRole + 1, avatarRole, dateRole, rewardRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(const QList<V2InviteRecord>& records);

private:
    struct Row {
        // The record as the panel gave it, which names the row.
        QString key;
        QString maskedEmail;
        QString avatar;
        QString date;
        QString reward;

        bool operator==(const Row&) const = default;
    };

    QList<Row> m_rows;
};

} // namespace nelmo
