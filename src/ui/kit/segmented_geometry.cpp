/*
 * Computes the segmented bar from plain values and keeps no state. layoutRow fixes the segment
 * width and height, the hit test and thumb rectangles build on these through segmentLeft, and
 * springProgress gives the fraction for animating between them.
 */
#include "ui/kit/segmented_geometry.h"

#include <algorithm>
#include <cmath>

namespace nelmo::segmented {

namespace {

constexpr double kSpringMass = 1.0;
constexpr double kSpringStiffness = 503.551;

double separatorsWidth(int count) {
    return std::max(0, count - 1) * kSeparatorWidth;
}

} // namespace

RowLayout layoutRow(const QList<QSizeF>& labelSizes, double minWidth, double maxWidth) {
    const int count = int(labelSizes.size());
    if (count == 0) {
        return {0, kMinRowHeight, 0};
    }
    const double separators = separatorsWidth(count);
    // Start from the minimum's share and grow to the widest label. Three labels up to 60 wide,
    // between 200 and 400, start at 66, grow to 80 and make a row of 242.
    double width = (minWidth - separators) / count;
    double height = kMinRowHeight;
    for (const QSizeF& label : labelSizes) {
        width = std::max(width, label.width() + kLabelRoom);
        height = std::max(height, label.height());
    }
    // Applied last, so the maximum wins over both the label room and the minimum.
    width = std::min(width, (maxWidth - separators) / count);
    return {width, height, width * count + separators};
}

double segmentLeft(int index, double segmentWidth) {
    return index * (segmentWidth + kSeparatorWidth);
}

int closestSegmentIndex(double x, int count, double segmentWidth) {
    for (int index = 0; index < count; ++index) {
        // A spacer belongs to the segment on its right: at width 80, x of 80 is segment 0 and 80.5
        // is segment 1.
        if (x <= segmentLeft(index, segmentWidth) + segmentWidth) {
            return index;
        }
    }
    return std::max(0, count - 1);
}

bool draggedTooFar(QPointF position, QSizeF size) {
    // Distance past the nearer edge, or 0 between the edges. Both axes combine, so 40 right and 40
    // below counts as too far (3200 over 2500).
    const double outsideX = std::max(0.0, std::abs(position.x() - size.width() / 2) - size.width() / 2);
    const double outsideY = std::max(0.0, std::abs(position.y() - size.height() / 2) - size.height() / 2);
    return outsideX * outsideX + outsideY * outsideY > kDragAwayLimit * kDragAwayLimit;
}

SegmentLocation locationOf(int index, int count) {
    // Tested first, so a lone segment counts as leftmost.
    if (index == 0) {
        return SegmentLocation::leftmost;
    }
    return index == count - 1 ? SegmentLocation::rightmost : SegmentLocation::inbetween;
}

QRectF thumbTarget(int index, const RowLayout& row) {
    return QRectF(segmentLeft(index, row.segmentWidth), 0, row.segmentWidth, row.height)
        .adjusted(-kThumbInset, 0, kThumbInset, 0);
}

QRectF scaledThumb(const QRectF& unscaled, double scale, SegmentLocation location) {
    const double width = unscaled.width();
    double delta = 0;
    if (location == SegmentLocation::leftmost) {
        delta = width - width * scale;
    } else if (location == SegmentLocation::rightmost) {
        delta = width * scale - width;
    }
    QRectF scaled(0, 0, width * scale, unscaled.height() * scale);
    // Moving the centre by half the lost width pins the outer edge: a leftmost thumb from 0 to 100
    // at scale 0.95 has its centre at 47.5 and spans 0 to 95.
    scaled.moveCenter(unscaled.center() - QPointF(delta / 2, 0));
    return scaled;
}

QRectF moveThumbRectInBound(const QRectF& rect, const RowLayout& row, int count) {
    const double first = segmentLeft(0, row.segmentWidth);
    const double lastRight = segmentLeft(count - 1, row.segmentWidth) + row.segmentWidth;
    // Each edge is limited on its own, so a rectangle reaching past an end is cut short rather
    // than shifted.
    const double left = std::max(rect.left(), first - kThumbInset);
    const double right = std::min(rect.right(), lastRight + kThumbInset);
    return QRectF(QPointF(left, 0), QPointF(right, row.height));
}

double springProgress(double elapsedMs) {
    // The curve only approaches 1, so the end is set exactly; at 412 ms it has reached about
    // 0.999.
    if (elapsedMs >= kSpringDurationMs) {
        return 1;
    }
    if (elapsedMs <= 0) {
        return 0;
    }
    // With critical damping the curve rises without overshooting; after 100 ms omegaT is about
    // 2.24 and the progress about 0.66.
    const double omega = std::sqrt(kSpringStiffness / kSpringMass);
    const double omegaT = omega * elapsedMs / 1000.0;
    return 1 - (1 + omegaT) * std::exp(-omegaT);
}

} // namespace nelmo::segmented
