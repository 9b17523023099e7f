#pragma once

// What a plan card writes about a plan: its primary price with the period suffix, the months the price
// buys, the daily average, the traffic and the feature lines of the description. Money is integer US
// cents throughout; texts come from the catalogue given.

#include "airport/v2_plan_records.h"
#include "l10n/app_localizations.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace nelmo {

// "$" and the cents as dollars with exactly two decimals, no thousands separators: 1999 gives "$19.99",
// 5 gives "$0.05"; a negative amount gets "-" before the "$".
QString moneyText(qint64 cents);

// True when every price of the plan is missing or below 1 cent: the panel gives it away.
bool allPricesZero(const V2PlanData& plan);

struct PrimaryPrice {
    // "$29.70", or the catalogue's "Free" without a price above 0.
    QString text;
    // "/qtr"; empty without a price.
    QString suffix;
    // The months the price buys: 1 for a one-time price and without a price.
    int months = 1;

    bool operator==(const PrimaryPrice&) const = default;
};
// The first price above 0 in the cards' order: month, year, two years, three years, quarter, half a year,
// one time.
PrimaryPrice primaryPrice(const V2PlanData& plan, const AppLocalizations& texts);

// The suffix as printed after the price: unchanged when empty or starting with "/" or "／", else after a
// thin space.
QString suffixForDisplay(const QString& suffix);

// " × 12" when the months are more than 1, else empty.
QString monthsMultiplier(int months);

// The daily price in cents of a dollar, rounded half away from zero on the exact value: the first price
// above 0 of the six periods with a length in days, divided by those days (315 cents a month give 11).
// None for a plan priced only once, or not at all.
std::optional<qint64> dailyAverageCents(const V2PlanData& plan);
// The catalogue's daily sentence with "{price}" replaced, or none.
std::optional<QString> dailyAverageLine(const V2PlanData& plan, const AppLocalizations& texts);

// "100GB"; empty when the plan names no traffic.
QString planTrafficText(const V2PlanData& plan);
// The traffic text, or "#" and the plan's id when it names none.
QString planTrafficOrId(const V2PlanData& plan);

// The description's lines without their bullets, the empty ones dropped; at most 15.
QStringList planFeatures(const V2PlanData& plan);

// A hero card's list: the plan's features, then the catalogue's fallback lines not already in it while
// the list is shorter than 5 (wide) or 4 (compact); compact keeps at most 4.
QStringList heroPrivileges(const V2PlanData& plan, const AppLocalizations& texts, bool compact);

} // namespace nelmo
