/*
 * Places popups by plain arithmetic in the area's coordinates: a target gives an anchor point and
 * that gives the card's corner, while a pill gets a direction and a height limit for its list.
 */
#include "ui/kit/popup_placement.h"

#include <algorithm>

namespace nelmo {

namespace {

// Clamps into [low, high]; when the bounds cross, the low bound wins.
double clampLowFirst(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

} // namespace

QPointF popupAnchorPoint(QPointF target) {
    return target + QPointF(48, -8);
}

QPointF popupCardPosition(QPointF anchorPoint, QSizeF card, QSizeF area) {
    return QPointF(
        clampLowFirst(anchorPoint.x() - card.width(), 0, area.width() - kPopupEdgeMargin - card.width()),
        clampLowFirst(anchorPoint.y(), 0, area.height() - kPopupEdgeMargin - card.height()));
}

PillListPlacement pillListPlacement(double pillTop, double pillHeight, double areaHeight) {
    constexpr double margin = 24;
    const double below = areaHeight - pillTop - pillHeight - margin;
    const double above = pillTop - margin;
    // A pill 40 high at 450 in an area of 600 has 86 below and 426 above, so its list opens
    // upward, capped at 360.
    const bool upward = below < 200 && above > below;
    return {upward, std::clamp(upward ? above : below, 140.0, 360.0)};
}

} // namespace nelmo
