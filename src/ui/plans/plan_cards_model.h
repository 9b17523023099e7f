#pragma once

// The grid's plan cards, one row per plan after the hero, with the texts the card prints in the current
// language (`retranslate` tells the rows once it changed).

#include "airport/v2_plan_records.h"
#include "ui/kit/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PlanCardsModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the plans page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        planIdRole = Qt::UserRole + 1,
        // The plan is given away: its button opens the sponsor dialog.
        freeRole,
        // The traffic (or "#" and the id) and the months multiplier.
        trafficRole,
        multiplierRole,
        // Empty without a daily average.
        dailyRole,
        priceRole,
        suffixRole,
        featuredRole,
        // Among the paid plans, for the card's icon.
        positionRole,
    };

    struct Card {
        V2PlanData plan;
        bool featured = false;
        int position = 0;

        bool operator==(const Card&) const = default;
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_cards.size()); }
    void setCards(const QList<Card>& cards);
    void retranslate();

Q_SIGNALS:
    void countChanged();

private:
    QList<Card> m_cards;
};

} // namespace nelmo
