/*
 * Turns a plan's prices, traffic and description into the texts a card prints. The price functions
 * share one table, whose order decides which period a card shows, and firstPriced picks the first
 * entry that has a price. The description is cut into feature lines, which heroPrivileges fills up
 * from the catalogue.
 */
#include "ui/plans/plan_prices.h"

#include "common/num_ext.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace nelmo {

namespace {

// One period a card may show: where its price lies in the plan, its suffix in the catalogue and
// its length.
struct CardPeriod {
    std::optional<qint64> V2PlanData::*price;
    QString (AppLocalizations::*suffix)() const;
    int months;
    // 0: no daily average.
    int days;
};

// The order in which a card looks for the price it shows.
const std::array<CardPeriod, 7> kCardPeriods{{
    {&V2PlanData::monthPrice, &AppLocalizations::perMonth, 1, 30},
    {&V2PlanData::yearPrice, &AppLocalizations::perYear, 12, 365},
    {&V2PlanData::twoYearPrice, &AppLocalizations::perTwoYears, 24, 730},
    {&V2PlanData::threeYearPrice, &AppLocalizations::perThreeYears, 36, 1095},
    {&V2PlanData::quarterPrice, &AppLocalizations::perQuarter, 3, 90},
    {&V2PlanData::halfYearPrice, &AppLocalizations::perHalfYear, 6, 183},
    {&V2PlanData::onetimePrice, &AppLocalizations::perOnetime, 1, 0},
}};

qint64 priceOf(const V2PlanData& plan, const CardPeriod& period) {
    return (plan.*period.price).value_or(0);
}

// With withDaysOnly set, periods without a length in days are passed over. Null means that no
// period looked at has a price above 0.
const CardPeriod* firstPriced(const V2PlanData& plan, bool withDaysOnly) {
    for (const CardPeriod& period : kCardPeriods) {
        if (withDaysOnly && period.days == 0) {
            continue;
        }
        if (priceOf(plan, period) > 0) {
            return &period;
        }
    }
    return nullptr;
}

} // namespace

QString moneyText(qint64 cents) {
    // Works on the amount without its sign, as the remainder of a negative number would be
    // negative too: -1999 splits into 19 and 99 and becomes "-$19.99".
    const qint64 magnitude = std::llabs(cents);
    const QString text =
        QStringLiteral("$%1.%2").arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? u'-' + text : text;
}

bool allPricesZero(const V2PlanData& plan) {
    // Covers the same table as firstPriced, so this is true exactly when primaryPrice falls back
    // to the free text.
    return std::ranges::none_of(kCardPeriods,
                                [&plan](const CardPeriod& period) { return priceOf(plan, period) >= 1; });
}

PrimaryPrice primaryPrice(const V2PlanData& plan, const AppLocalizations& texts) {
    const CardPeriod* period = firstPriced(plan, false);
    if (!period) {
        return {.text = texts.freePrice(), .suffix = {}, .months = 1};
    }
    return {.text = moneyText(priceOf(plan, *period)),
            .suffix = (texts.*period->suffix)(),
            .months = period->months};
}

QString suffixForDisplay(const QString& suffix) {
    if (suffix.isEmpty() || suffix.startsWith(u'/') || suffix.startsWith(QChar(0xFF0F))) {
        return suffix;
    }
    return QChar(0x2009) + suffix;
}

QString monthsMultiplier(int months) {
    return months > 1 ? QStringLiteral(" \u00D7 %1").arg(months) : QString();
}

std::optional<qint64> dailyAverageCents(const V2PlanData& plan) {
    // The one entry without days stands last in the table, so this is the period primaryPrice
    // shows, except for a plan with just a one-time price, which gets no average.
    const CardPeriod* period = firstPriced(plan, true);
    if (!period) {
        return std::nullopt;
    }
    // cents / days is the daily price in hundredths of a dollar; adding half the divisor before the
    // integer division rounds the exact quotient half up, which for positive prices is away from zero.
    const qint64 days = period->days;
    // Both sides are doubled so that half the divisor stays a whole number: 315 cents over 30 days
    // is 10.5, computed as (630 + 30) / 60 = 11.
    return (2 * priceOf(plan, *period) + days) / (2 * days);
}

std::optional<QString> dailyAverageLine(const V2PlanData& plan, const AppLocalizations& texts) {
    const std::optional<qint64> daily = dailyAverageCents(plan);
    if (!daily) {
        return std::nullopt;
    }
    return texts.plansPaidCardDailyAvgTemplate().replace(QStringLiteral("{price}"), moneyText(*daily));
}

QString planTrafficText(const V2PlanData& plan) {
    if (!plan.transferEnable || *plan.transferEnable < 1) {
        return {};
    }
    return traffic(double(*plan.transferEnable)).show();
}

QString planTrafficOrId(const V2PlanData& plan) {
    const QString text = planTrafficText(plan);
    return text.isEmpty() ? u'#' + QString::number(plan.id) : text;
}

QStringList planFeatures(const V2PlanData& plan) {
    // A run of breaks splits once, so "\r\n" yields no empty piece between its two characters.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    // Takes off one leading run of marks and the space after it: "-- Fast" becomes "Fast", while
    // "- * Fast" keeps its "* ".
    static const QRegularExpression bullet(QStringLiteral("^[-\u2022*\u2713\u2714\uFF1E>]+\\s*"));
    constexpr qsizetype kMaxFeatures = 15;
    QStringList features;
    if (!plan.content) {
        return features;
    }
    for (const QString& piece : plan.content->split(lineBreaks)) {
        // Trimming comes first because the bullet pattern matches only at the start of the text;
        // an indented "  - Fast" would otherwise keep its dash.
        QString line = piece.trimmed();
        line.remove(bullet);
        if (!line.isEmpty()) {
            features.append(line);
            // Counts the lines kept, so empty ones do not use up the limit.
            if (features.size() == kMaxFeatures) {
                break;
            }
        }
    }
    return features;
}

QStringList heroPrivileges(const V2PlanData& plan, const AppLocalizations& texts, bool compact) {
    const qsizetype limit = compact ? 4 : 5;
    QStringList lines = planFeatures(plan);
    // The catalogue holds the fallback lines in one text, separated by "|".
    for (const QString& piece : texts.plansHeroPrivilegeBullets().split(u'|')) {
        const QString fallback = piece.trimmed();
        if (lines.size() >= limit) {
            break;
        }
        if (!fallback.isEmpty() && !lines.contains(fallback)) {
            lines.append(fallback);
        }
    }
    // Only the compact list is cut: a plan with 8 features shows 4 there and all 8 in the wide
    // one.
    if (compact && lines.size() > limit) {
        lines.resize(limit);
    }
    return lines;
}

} // namespace nelmo
