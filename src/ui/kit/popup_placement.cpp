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

} // namespace nelmo
