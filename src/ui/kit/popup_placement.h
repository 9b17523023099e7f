#pragma once

// Where a popup menu card goes beside the button that opened it: its right edge 48 right of the
// target's left edge (the right edge of a 48-wide icon button) and its top 8 above the target's top,
// kept 16 away from the right and bottom edges of the area and inside its left and top edges.

#include <QPointF>
#include <QSizeF>

namespace nelmo {

inline constexpr double kPopupEdgeMargin = 16;

// The point the card's top-right corner aims at, for a target whose top-left corner is at `target`.
QPointF popupAnchorPoint(QPointF target);

// The card's top-left corner for a card of `card` size in an area of `area` size. A card too big for the
// area less the margin sits at the area's left or top edge.
QPointF popupCardPosition(QPointF anchorPoint, QSizeF card, QSizeF area);

// Where a pill dropdown's list opens. Below the pill is the area's height less the pill's bottom and a
// margin of 24; the list opens upward when that is under 200 and the room above (the pill's top less
// 24) is larger. Its height is at most that room, clamped to 140..360. It stands 6 away from the pill.
struct PillListPlacement {
    bool upward = false;
    double maxHeight = 0;

    bool operator==(const PillListPlacement&) const = default;
};
inline constexpr double kPillListGap = 6;
PillListPlacement pillListPlacement(double pillTop, double pillHeight, double areaHeight);

} // namespace nelmo
