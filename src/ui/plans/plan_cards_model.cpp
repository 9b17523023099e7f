/*
 * Holds the grid's cards as plain plan data and makes their texts only when a view reads a role. A
 * new set of cards goes through showSnapshot, keyed by plan id, while a language change needs no
 * new data, just a signal that makes views read again.
 */
#include "ui/plans/plan_cards_model.h"

#include "ui/plans/plan_prices.h"

namespace nelmo {

int PlanCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PlanCardsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Card& card = m_cards.at(index.row());
    const AppLocalizations& texts = AppLocalizations::current();
    switch (role) {
    case planIdRole:
        // The id leaves as text, the form in which PlansViewModel looks a plan up again.
        return QString::number(card.plan.id);
    case freeRole:
        return allPricesZero(card.plan);
    case trafficRole:
        return planTrafficOrId(card.plan);
    case multiplierRole:
        return monthsMultiplier(primaryPrice(card.plan, texts).months);
    case dailyRole:
        return dailyAverageLine(card.plan, texts).value_or(QString());
    case priceRole:
        return primaryPrice(card.plan, texts).text;
    case suffixRole:
        return suffixForDisplay(primaryPrice(card.plan, texts).suffix);
    case featuredRole:
        return card.featured;
    case positionRole:
        return card.position;
    default:
        return {};
    }
}

QHash<int, QByteArray> PlanCardsModel::roleNames() const {
    return {{planIdRole, "planId"},         {freeRole, "free"},         {trafficRole, "traffic"},
            {multiplierRole, "multiplier"}, {dailyRole, "daily"},       {priceRole, "price"},
            {suffixRole, "suffix"},         {featuredRole, "featured"}, {positionRole, "position"}};
}

void PlanCardsModel::setCards(const QList<Card>& cards) {
    const int before = count();
    showSnapshot(
        m_cards, cards, [](const Card& card) { return card.plan.id; },
        [](const Card& shown, const Card& card) {
            // One changed price can alter several roles at once (free, multiplier, daily, price,
            // suffix), so any difference reports every role except the id, which is the key.
            if (shown == card) {
                return QList<int>();
            }
            return QList<int>{freeRole,  trafficRole, multiplierRole, dailyRole,
                              priceRole, suffixRole,  featuredRole,   positionRole};
        });
    if (before != count()) {
        Q_EMIT countChanged();
    }
}

void PlanCardsModel::retranslate() {
    // Without rows the last index would be row -1, which is invalid. The signal names no roles,
    // which in Qt means that all of them may have changed.
    if (!m_cards.isEmpty()) {
        Q_EMIT dataChanged(index(0), index(count() - 1));
    }
}

} // namespace nelmo
