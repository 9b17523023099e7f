#pragma once

// The periods a plan can be bought for, in the order the checkout offers them, their labels and billing
// months, the traffic lines of a checkout and the amounts of its cost breakdown. Money is integer cents.

#include "airport/v2_plan_records.h"
#include "l10n/app_localizations.h"

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

// One period of one plan that can be bought.
struct PlanPeriod {
    // "month_price" … "onetime_price".
    QString key;
    QString label;
    // At least 1.
    qint64 price = 0;

    bool operator==(const PlanPeriod&) const = default;
};

// The plan's periods with a price above 0: month, quarter, half a year, year, two years, three years,
// one time.
QList<PlanPeriod> planPeriods(const V2PlanData& plan, const AppLocalizations& texts);
// The period of `cycle` when the plan sells it; none otherwise.
std::optional<PlanPeriod> planPeriodForCycle(const V2PlanData& plan, const AppLocalizations& texts,
                                             const QString& cycle);
// 1, 3, 6, 12, 24, 36; 1 for the one-time period and any other text.
int billingMonths(const QString& key);
// The period's label for the seven period keys and an order's traffic reset; none for anything else.
std::optional<QString> cycleLabel(const AppLocalizations& texts, const QString& cycle);
// "Yearly · $59.99", or the label alone without a price of at least 1 cent.
QString cycleRowValue(const QString& label, std::optional<qint64> price);

struct TrafficLines {
    QString main;
    // The renewal note of a period of more than one month.
    QString note;

    bool operator==(const TrafficLines&) const = default;
};
// None for no traffic or less than 1 byte.
std::optional<TrafficLines> checkoutTrafficLines(const AppLocalizations& texts, const QString& key,
                                                 std::optional<qint64> bytes);

// What a checkout costs and what is left to pay.
struct PayAmounts {
    qint64 subtotal = 0;
    qint64 deduction = 0;
    qint64 remaining = 0;

    // A price less the balance: nothing is taken off a subtotal below 1 cent or by a balance of 0 or less.
    static PayAmounts ofPrice(qint64 price, qint64 balance);
    // An order's own figures: what is left to pay and what the balance already paid.
    static PayAmounts ofOrder(qint64 totalAmount, qint64 balanceAmount);

    // The money text of the subtotal, "—" below 1 cent.
    QString subtotalText() const;

    bool operator==(const PayAmounts&) const = default;
};

} // namespace nelmo
