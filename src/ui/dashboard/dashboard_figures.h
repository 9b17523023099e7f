#pragma once

// What the status cards derive from the state they watch: the speed chart's two series, the plan
// usage line and the flag of the public address's country.

#include "models/subscription_info.h"
#include "models/traffic.h"

#include <QList>
#include <QPointF>
#include <optional>

namespace nelmo {

struct SpeedSeries {
    QList<QPointF> up;
    QList<QPointF> down;
};

// Two fixed points (0, 0) and (1, 0), then sample i at x = i + 2, for upload and download each.
SpeedSeries speedSeries(const QList<Traffic>& samples);

enum class PlanUsageKind { bar, refreshHint, usedAmount };

// A bar when the plan has a total of at least one byte; the refresh hint without figures or with
// nothing used; otherwise the used amount as text.
PlanUsageKind planUsageKind(const std::optional<SubscriptionInfo>& info);
// "5MB": upload and download together.
QString usedAmount(const SubscriptionInfo& info);

// The regional indicator pair of a two-letter code, in either case; any other text as it came.
QString countryFlagText(const QString& countryCode);

} // namespace nelmo
