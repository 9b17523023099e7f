/*
 * Decides which plan is the hero and which go to the grid, and computes the grid's columns, card
 * widths and entry animation. PlanSplit::of sorts the plans once, and the other PlanSplit methods
 * derive their answers from that result.
 */
#include "ui/plans/plans_layout.h"

#include "ui/plans/plan_prices.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

namespace nelmo {

std::optional<V2PlanData> PlanSplit::hero() const {
    if (freePlan) {
        return freePlan;
    }
    return paid.isEmpty() ? std::nullopt : std::optional(paid.first());
}

QList<V2PlanData> PlanSplit::grid() const {
    return freePlan ? paid : paid.mid(1);
}

int PlanSplit::featuredIndex() const {
    if (paid.size() < 3) {
        return -1;
    }
    // Both values point at the second paid plan: with a free hero the grid starts at the first
    // paid plan, otherwise at the second.
    return freePlan ? 1 : 0;
}

PlanSplit PlanSplit::of(const QList<V2PlanData>& plans) {
    PlanSplit split;
    for (const V2PlanData& plan : plans) {
        if (!split.freePlan && allPricesZero(plan)) {
            split.freePlan = plan;
        } else {
            split.paid.append(plan);
        }
    }
    return split;
}

double PlansGeometry::usableWidth(double width) {
    // Keeps a window narrower than its margins from giving a negative width: 60 less 80 becomes 0.
    return std::clamp(width - 2 * sideMargin(width), 0.0, 2000.0);
}

PlanGrid PlansGeometry::grid(double usable, int count) {
    constexpr double kAimedWidth = 200;
    constexpr double kSmallestWidth = 150;
    if (count < 1) {
        return {};
    }
    int columns = std::min(count, std::max(1, int(std::floor((usable + kGap) / (kAimedWidth + kGap)))));
    // Tries one more column while the cards stay wide enough. For 5 cards, a width of 642 starts
    // at 3 columns; a fourth leaves (642 - 42) / 4 = 150, so it is taken, while a fifth would
    // leave about 117.
    while (columns < count && (usable - kGap * columns) / (columns + 1) >= kSmallestWidth) {
        ++columns;
    }
    return {.columns = columns, .cardWidth = (usable - kGap * (columns - 1)) / columns};
}

double PlansGeometry::staggerProgress(int index, double t) {
    // Item 2 runs from 0.3 to 0.75; from item 4 on all share the window 0.6 to 1.
    const double start = std::min(0.15 * index, 0.6);
    const double end = std::min(start + 0.45, 1.0);
    const double local = std::clamp((t - start) / (end - start), 0.0, 1.0);
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(local);
}

} // namespace nelmo
