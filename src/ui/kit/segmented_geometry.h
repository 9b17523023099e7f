#pragma once

// Geometry of the segmented tab bar: equal segments side by side with a one-unit spacer between
// neighbours, the thumb behind the highlighted segment, and the spring that slides and scales it.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace nelmo::segmented {

inline constexpr double kMinRowHeight = 28;
// Room added to a label's natural width, both sides together.
inline constexpr double kLabelRoom = 20;
inline constexpr double kSeparatorWidth = 1;
// The thumb is its segment grown by this on the left and the right.
inline constexpr double kThumbInset = 1;
// Scale of a held thumb and of the pressed segment's label.
inline constexpr double kPressedScale = 0.95;
// A pointer further than this outside the bar lets go of its press.
inline constexpr double kDragAwayLimit = 50;
// How long the spring takes to settle within a thousandth of its end.
inline constexpr int kSpringDurationMs = 412;

enum class SegmentLocation { leftmost, rightmost, inbetween };

struct RowLayout {
    double segmentWidth = 0;
    double height = 0;
    // Segments and spacers together.
    double width = 0;

    bool operator==(const RowLayout&) const = default;
};

// The row for labels of these natural sizes under a width between `minWidth` and `maxWidth`: every
// segment as wide as the widest label plus its room, at least the minimum's share and at most the
// maximum's; as high as the tallest label, at least 28.
RowLayout layoutRow(const QList<QSizeF>& labelSizes, double minWidth, double maxWidth);

// Left edge of segment `index`.
double segmentLeft(int index, double segmentWidth);

// The segment under `x`: the first whose right edge is not left of it; left of the row the first,
// right of it the last.
int closestSegmentIndex(double x, int count, double segmentWidth);

// Whether `position` lies more than 50 units outside a bar of `size` (measured from its edges).
bool draggedTooFar(QPointF position, QSizeF size);

SegmentLocation locationOf(int index, int count);

// The thumb behind segment `index` at full size.
QRectF thumbTarget(int index, const RowLayout& row);

// The thumb drawn from its unscaled rectangle at scale `scale`: it keeps its outer edge at the two ends
// of the row and shrinks about its centre elsewhere.
QRectF scaledThumb(const QRectF& unscaled, double scale, SegmentLocation location);

// An interrupted slide's rectangle fitted to the current row: its horizontal extent kept within the
// row's ends (grown by the thumb inset), its height the row's.
QRectF moveThumbRectInBound(const QRectF& rect, const RowLayout& row, int count);

// The critically damped spring (mass 1, stiffness 503.551, damping 44.8799) from 0 towards 1 after
// `elapsedMs`: 1 − (1 + ωt)·e^(−ωt); exactly 1 from kSpringDurationMs on.
double springProgress(double elapsedMs);

} // namespace nelmo::segmented
