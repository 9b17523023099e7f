/*
 * Maps the panel's period keys to prices, labels and months through one table, and works out the
 * traffic lines and amounts of a checkout. The lookups by key go through periodNamed, while
 * planPeriods walks the whole table and keeps what the plan sells. The amounts come either from a
 * price and a balance or from an order's own figures.
 */
#include "ui/plans/plan_periods.h"

#include "common/num_ext.h"
#include "ui/plans/plan_prices.h"

#include <algorithm>
#include <array>

namespace nelmo {

namespace {

// Pointers to members tie a key to its price field in the plan and its label in the catalogue, so
// one loop serves all periods.
struct TablePeriod {
    QLatin1StringView key;
    std::optional<qint64> V2PlanData::*price;
    QString (AppLocalizations::*label)() const;
    int months;
};

// The order here is the order in which planPeriods lists the periods.
const std::array<TablePeriod, 7> kPeriods{{
    {QLatin1StringView("month_price"), &V2PlanData::monthPrice, &AppLocalizations::periodMonthly, 1},
    {QLatin1StringView("quarter_price"), &V2PlanData::quarterPrice, &AppLocalizations::periodQuarterly, 3},
    {QLatin1StringView("half_year_price"), &V2PlanData::halfYearPrice, &AppLocalizations::periodHalfYearly,
     6},
    {QLatin1StringView("year_price"), &V2PlanData::yearPrice, &AppLocalizations::periodYearly, 12},
    {QLatin1StringView("two_year_price"), &V2PlanData::twoYearPrice, &AppLocalizations::periodTwoYearly, 24},
    {QLatin1StringView("three_year_price"), &V2PlanData::threeYearPrice, &AppLocalizations::periodThreeYearly,
     36},
    {QLatin1StringView("onetime_price"), &V2PlanData::onetimePrice, &AppLocalizations::periodOnetime, 1},
}};

// The period a stock panel gives an order that reset the traffic instead of buying a plan.
constexpr QLatin1StringView kTrafficResetCycle("reset_price");

// Matches the key exactly, case included. The pointer leads into the constant table, so it needs
// no freeing; it is null for an unknown key.
const TablePeriod* periodNamed(const QString& key) {
    const auto found = std::ranges::find_if(kPeriods, [&key](const TablePeriod& p) { return p.key == key; });
    return found == kPeriods.end() ? nullptr : &*found;
}

} // namespace

QList<PlanPeriod> planPeriods(const V2PlanData& plan, const AppLocalizations& texts) {
    QList<PlanPeriod> periods;
    for (const TablePeriod& period : kPeriods) {
        // A missing price counts as 0 and drops out together with zero and negative ones.
        const qint64 price = (plan.*period.price).value_or(0);
        if (price > 0) {
            periods.append({.key = period.key, .label = (texts.*period.label)(), .price = price});
        }
    }
    return periods;
}

std::optional<PlanPeriod> planPeriodForCycle(const V2PlanData& plan, const AppLocalizations& texts,
                                             const QString& cycle) {
    // Searches only what the plan sells, so a known key whose price is missing or 0 gives none as
    // well.
    for (const PlanPeriod& period : planPeriods(plan, texts)) {
        if (period.key == cycle) {
            return period;
        }
    }
    return std::nullopt;
}

int billingMonths(const QString& key) {
    const TablePeriod* period = periodNamed(key);
    return period ? period->months : 1;
}

std::optional<QString> cycleLabel(const AppLocalizations& texts, const QString& cycle) {
    // Tested first because the reset is not in the table; billingMonths therefore answers 1 for
    // it.
    if (cycle == kTrafficResetCycle) {
        return texts.periodResetTraffic();
    }
    const TablePeriod* period = periodNamed(cycle);
    return period ? std::optional((texts.*period->label)()) : std::nullopt;
}

QString cycleRowValue(const QString& label, std::optional<qint64> price) {
    return price && *price >= 1 ? label + QStringLiteral(" \u00B7 ") + moneyText(*price) : label;
}

std::optional<TrafficLines> checkoutTrafficLines(const AppLocalizations& texts, const QString& key,
                                                 std::optional<qint64> bytes) {
    if (!bytes || *bytes < 1) {
        return std::nullopt;
    }
    const QString amount = traffic(double(*bytes)).show();
    if (key == QLatin1StringView("onetime_price")) {
        return TrafficLines{.main = texts.checkoutTrafficOnetime(amount), .note = {}};
    }
    const int months = billingMonths(key);
    // "quarter_price" gives 3 months and a note; "month_price" or an unknown key gives 1 month and
    // an empty note.
    return TrafficLines{.main = texts.checkoutTrafficPerMonth(amount),
                        .note = months > 1 ? texts.checkoutTrafficPeriodNote(months) : QString()};
}

PayAmounts PayAmounts::ofPrice(qint64 price, qint64 balance) {
    const qint64 subtotal = std::max<qint64>(price, 0);
    // The deduction never exceeds the subtotal, so the remainder cannot go below 0. A price of
    // 1000 with a balance of 300 leaves 700; with a balance of 5000 the deduction stops at 1000
    // and leaves 0.
    const qint64 deduction = subtotal < 1 ? 0 : std::clamp<qint64>(balance, 0, subtotal);
    return {.subtotal = subtotal, .deduction = deduction, .remaining = subtotal - deduction};
}

PayAmounts PayAmounts::ofOrder(qint64 totalAmount, qint64 balanceAmount) {
    // The total is what remains after the balance, so the two are added back: 700 to pay and 300
    // from the balance give a subtotal of 1000. Nothing is clamped here.
    return {.subtotal = totalAmount + balanceAmount, .deduction = balanceAmount, .remaining = totalAmount};
}

QString PayAmounts::subtotalText() const {
    return subtotal < 1 ? QStringLiteral("\u2014") : moneyText(subtotal);
}

} // namespace nelmo
