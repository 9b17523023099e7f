/*
 * Works out the ring's arcs from weighted slices, apart from any painting. Weights are blended on
 * a logarithmic scale first, then shared out over the circle less one gap per slice.
 */
#include "ui/kit/charts/donut_geometry.h"

#include <cmath>
#include <numbers>

namespace nelmo {

// At 0.1 the logarithm plus one is exactly 0, so the cut-off makes no jump and the result is never
// negative.
double donutLogTransform(double weight) {
    return weight >= 0.1 ? std::log10(weight) + 1.0 : 0.0;
}

QList<DonutSlice> blendDonutSlices(const QList<DonutSlice>& from, const QList<DonutSlice>& to, double t) {
    if (to.isEmpty() || from.size() != to.size()) {
        return to;
    }
    QList<DonutSlice> blended;
    blended.reserve(to.size());
    for (qsizetype i = 0; i < to.size(); ++i) {
        const double a = donutLogTransform(from[i].weight);
        const double b = donutLogTransform(to[i].weight);
        const double m = a + (b - a) * t;
        blended.append(DonutSlice::ofValue(m > 0 ? std::pow(10.0, m - 1.0) : 0.0, to[i].color));
    }
    return blended;
}

DonutGeometry donutGeometry(const QList<DonutSlice>& slices, QSizeF size, double strokeWidth) {
    DonutGeometry geometry;
    geometry.center = QPointF(size.width() / 2, size.height() / 2);
    geometry.strokeWidth = strokeWidth;
    // A box of 100 by 80 with a stroke of 10 gives (40 - 5) * 2 = 70.
    geometry.diameter = (std::min(size.width() / 2, size.height() / 2) - strokeWidth / 2) * 2;
    double total = 0;
    for (const DonutSlice& slice : slices) {
        total += slice.weight;
    }
    // A diameter above the stroke width keeps the argument of asin below 1, and a positive total
    // keeps the division by it defined.
    if (slices.isEmpty() || total <= 0 || geometry.diameter <= strokeWidth) {
        return geometry;
    }
    // The angle a chord as long as the stroke is wide spans, and a fifth more.
    const double gap = 2 * std::asin(strokeWidth / geometry.diameter) * 1.2;
    // With many slices the gaps can use up the whole circle; this is then zero or less, and slices
    // of positive weight are skipped below.
    const double available = 2 * std::numbers::pi - double(slices.size()) * gap;
    // Half a gap past the top, so the gap between the last arc and the first is centred there when
    // no slice is skipped.
    double start = gap / 2 - std::numbers::pi / 2;
    for (const DonutSlice& slice : slices) {
        const double sweep = slice.weight / total * available;
        if (sweep <= 0) {
            continue;
        }
        geometry.arcs.append({start, sweep, slice.color});
        start += sweep + gap;
    }
    return geometry;
}

} // namespace nelmo
