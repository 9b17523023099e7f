/*
 * Computes the window's opening size and position from display areas using plain arithmetic,
 * without touching a window. startupSize takes off margins, fits a 4:3 box and clamps it;
 * fittedTo, storedPosition and centredIn then work with a size handed to them. Sizes are worked
 * out in doubles and rounded at the end.
 */
#include "desktop/window_geometry.h"

#include "common/window_metrics.h"

#include <algorithm>
#include <cmath>

namespace nelmo {

namespace {

const QSize fallbackSize(880, 620);
constexpr double minWidth = kSmallestWindow.width();
constexpr double minHeight = kSmallestWindow.height();
constexpr double maxWidth = 960;
constexpr double maxHeight = 680;
constexpr double marginFactor = 0.08;
constexpr double minMargin = 40;
constexpr double maxMargin = 120;

double marginOf(double side) {
    // A side of 1080 gives 86.4, while 1920 would give 153.6 and is held at 120.
    return std::clamp(marginFactor * side, minMargin, maxMargin);
}

// The largest 4:3 box inside width × height, its sides rounded halves away from zero; none when empty.
std::optional<QSizeF> largestAspectIn(double width, double height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const double heightAtFullWidth = width * 3 / 4;
    // When the height for the full width does not fit, the height is the limit and the width
    // follows from it: 1680 × 907.2 gives 1209.6 × 907.2, rounded to 1210 × 907.
    const QSizeF box =
        heightAtFullWidth > height ? QSizeF(4 * height / 3, height) : QSizeF(width, heightAtFullWidth);
    if (box.width() <= 0 || box.height() <= 0) {
        return std::nullopt;
    }
    return QSizeF(std::round(box.width()), std::round(box.height()));
}

} // namespace

QSize startupSize(const QSizeF& area) {
    const double width = area.width();
    const double height = area.height();
    // Also refuses NaN.
    if (!(width >= minWidth && height >= minHeight) || !std::isfinite(width) || !std::isfinite(height)) {
        return fallbackSize;
    }
    const double available = std::min(std::max(width - 2 * marginOf(width), minWidth), width);
    const double availableHeight = std::min(std::max(height - 2 * marginOf(height), minHeight), height);
    const std::optional<QSizeF> box = largestAspectIn(available, availableHeight);
    if (!box) {
        return fallbackSize;
    }
    // Each side is clamped on its own, so the result can leave 4:3. An area of 1024 × 768 gives
    // 860 × 645, but 1920 × 1080 ends at 960 × 680.
    return QSize(int(std::round(std::clamp(box->width(), minWidth, maxWidth))),
                 int(std::round(std::clamp(box->height(), minHeight, maxHeight))));
}

QSize fittedTo(const QSize& size, const QSize& area) {
    // Each side is cut separately, and the result may fall below kSmallestWindow on a small
    // display.
    return area.isEmpty() ? size : size.boundedTo(area);
}

std::optional<QPoint> storedPosition(const WindowProps& props, const QSize& size,
                                     const QList<QRect>& workAreas) {
    // A missing coordinate counts as 0. Rounding comes before the null test, so (0.4, 0.3) also
    // means no stored position.
    const QPoint position(int(std::lround(props.left.value_or(0))), int(std::lround(props.top.value_or(0))));
    if (position.isNull()) {
        return std::nullopt;
    }
    const QRect titleBar(position, QSize(size.width(), int(kHeaderHeight)));
    // Any overlap is enough, however small; the bar need not lie wholly on one display.
    const bool reachable = std::any_of(workAreas.begin(), workAreas.end(),
                                       [&](const QRect& area) { return area.intersects(titleBar); });
    return reachable ? std::optional<QPoint>(position) : std::nullopt;
}

QPoint centredIn(const QSize& size, const QRect& workArea) {
    // The area's own corner is added because it need not be at the origin: 880 × 620 in a 1920 ×
    // 1040 area starting at (0, 40) gives (520, 250). A size larger than the area gives a negative
    // offset.
    return workArea.topLeft() +
           QPoint((workArea.width() - size.width()) / 2, (workArea.height() - size.height()) / 2);
}

} // namespace nelmo
