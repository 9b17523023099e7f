/*
 * Stateless helpers that turn traffic samples, plan figures and a country code into the points,
 * cases and texts that DashboardStatus hands to the cards.
 */
#include "ui/dashboard/dashboard_figures.h"

#include "common/num_ext.h"

namespace nelmo {

SpeedSeries speedSeries(const QList<Traffic>& samples) {
    SpeedSeries series;
    series.up = {{0, 0}, {1, 0}};
    series.down = series.up;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double x = double(i + 2);
        series.up.append({x, samples[i].up.toDouble()});
        series.down.append({x, samples[i].down.toDouble()});
    }
    return series;
}

PlanUsageKind planUsageKind(const std::optional<SubscriptionInfo>& info) {
    if (info && info->total >= 1) {
        return PlanUsageKind::bar;
    }
    // Only a total below 1 gets this far: with total 0 and upload 5 the result is usedAmount, with
    // both figures 0 it is refreshHint.
    if (!info || (info->upload < 1 && info->download < 1)) {
        return PlanUsageKind::refreshHint;
    }
    return PlanUsageKind::usedAmount;
}

QString usedAmount(const SubscriptionInfo& info) {
    return traffic(double(info.upload + info.download)).show();
}

QString countryFlagText(const QString& countryCode) {
    const QString upper = countryCode.toUpper();
    if (upper.size() != 2) {
        return countryCode;
    }
    // A..Z to the regional indicator symbols U+1F1E6..U+1F1FF.
    constexpr char32_t shift = 127397;
    // For "de", D is 68 and 68 + 127397 = 127465, which is U+1F1E9.
    const char32_t pair[] = {char32_t(upper[0].unicode()) + shift, char32_t(upper[1].unicode()) + shift};
    return QString::fromUcs4(pair, 2);
}

} // namespace nelmo
