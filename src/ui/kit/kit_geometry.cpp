/*
 * Lets QML use the layout rules of dialogs, popups and the segmented bar by forwarding its calls
 * to free functions kept elsewhere. The object has no state of its own: sizes and positions come
 * in as arguments and plain values go back. The work left here is building the structs those
 * functions take and turning their results into Qt types.
 */
#include "ui/kit/kit_geometry.h"

#include "ui/kit/dialog_metrics.h"
#include "ui/kit/popup_placement.h"
#include "ui/kit/segmented_geometry.h"

namespace nelmo {

namespace {

segmented::RowLayout rowOf(double segmentWidth, double rowHeight, int count) {
    // The total width counts a separator between neighbours but none at the ends: 3 segments of
    // 100 give 300 plus 2 separators.
    return {segmentWidth, rowHeight, count * segmentWidth + (count - 1) * segmented::kSeparatorWidth};
}

} // namespace

KitGeometry* KitGeometry::create(QQmlEngine* engine, QJSEngine*) {
    return new KitGeometry(engine);
}

KitGeometry::KitGeometry(QObject* parent)
    : QObject(parent) {}

double KitGeometry::dialogWidth(double viewWidth) const {
    return dialog_metrics::width(viewWidth);
}

double KitGeometry::dialogContentMaxHeight(double viewHeight) const {
    return dialog_metrics::contentMaxHeight(viewHeight);
}

QPointF KitGeometry::popupCardPosition(QPointF target, QSizeF card, QSizeF area) const {
    // The namespace must be spelled out, since the member of the same name hides the free
    // function.
    return nelmo::popupCardPosition(popupAnchorPoint(target), card, area);
}

QRectF KitGeometry::pillListRoom(QRectF pill, double areaHeight) const {
    const PillListPlacement placement = pillListPlacement(pill.top(), pill.height(), areaHeight);
    // With a gap of 6, a pill at 300 and a height of 200, an upward list starts at 94 and ends at
    // 294.
    const double top =
        placement.upward ? pill.top() - kPillListGap - placement.maxHeight : pill.bottom() + kPillListGap;
    return {pill.left(), top, pill.width(), placement.maxHeight};
}

QSizeF KitGeometry::segmentedRow(const QVariantList& labelSizes, double minWidth, double maxWidth) const {
    QList<QSizeF> sizes;
    sizes.reserve(labelSizes.size());
    for (const QVariant& size : labelSizes) {
        sizes.append(size.toSizeF());
    }
    const segmented::RowLayout row = segmented::layoutRow(sizes, minWidth, maxWidth);
    return {row.segmentWidth, row.height};
}

int KitGeometry::closestSegmentIndex(double x, int count, double segmentWidth) const {
    return segmented::closestSegmentIndex(x, count, segmentWidth);
}

bool KitGeometry::draggedTooFar(QPointF position, QSizeF size) const {
    return segmented::draggedTooFar(position, size);
}

QRectF KitGeometry::thumbTarget(int index, double segmentWidth, double rowHeight) const {
    // The segment count is not known here, so the row's total width goes in as 0.
    return segmented::thumbTarget(index, {segmentWidth, rowHeight, 0});
}

QRectF KitGeometry::scaledThumb(QRectF unscaled, double scale, int index, int count) const {
    return segmented::scaledThumb(unscaled, scale, segmented::locationOf(index, count));
}

QRectF KitGeometry::moveThumbRectInBound(QRectF rect, double segmentWidth, double rowHeight,
                                         int count) const {
    return segmented::moveThumbRectInBound(rect, rowOf(segmentWidth, rowHeight, count), count);
}

double KitGeometry::springProgress(double elapsedMs) const {
    return segmented::springProgress(elapsedMs);
}

} // namespace nelmo
