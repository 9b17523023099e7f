/*
 * Places children one at a time while keeping, for every column, the offset where its next child
 * may start. layout turns spans into pixel sizes, takes the highest fitting place from originFor,
 * then pushes down the columns the child covers, so the order of the children shapes the result.
 */
#include "ui/kit/masonry_layout.h"

#include <algorithm>
#include <cmath>

namespace nelmo::masonry {

namespace {

bool isLevelOrAbove(double bottom, double offset) {
    return bottom < offset || std::abs(bottom - offset) < kLevelTolerance;
}

bool isClearlyAbove(double bottom, double offset) {
    return bottom < offset && std::abs(offset - bottom) >= kLevelTolerance;
}

} // namespace

// With bottoms 100, 40, 40 and span 2, the first pass finds column 0 at 100, the second column 1
// at 40, and the third is skipped as no higher. A span wider than the column count leaves the
// offset infinite, so callers clamp it first.
Origin originFor(const QList<double>& bottoms, int span) {
    const int count = int(bottoms.size());
    Origin origin;
    for (int i = 0; i < count; ++i) {
        const double offset = bottoms[i];
        if (!isClearlyAbove(offset, origin.offset)) {
            continue;
        }
        int runStart = 0;
        int runLength = 0;
        for (int j = 0; runLength < span && j < count && count - j >= span - runLength; ++j) {
            if (isLevelOrAbove(bottoms[j], offset)) {
                if (++runLength == span) {
                    origin = {runStart, offset};
                }
            } else {
                runStart = j + 1;
                runLength = 0;
            }
        }
    }
    return origin;
}

Layout layout(const QList<Child>& children, int columns, double mainAxisSpacing, double crossAxisSpacing,
              double width, const ContentHeight& contentHeight, double maxHeight) {
    Layout result;
    columns = std::max(1, columns);
    QList<double> bottoms(columns, 0.0);
    // A stride holds one column and one gap: width 310, spacing 10 and 4 columns give 80, so a
    // child is 70 wide over one column and 150 over two.
    const double stride = (width + crossAxisSpacing) / columns;
    for (int index = 0; index < children.size(); ++index) {
        const Child& child = children[index];
        const int span = std::clamp(child.crossAxisCellCount, 1, columns);
        const double childWidth = span * stride - crossAxisSpacing;
        const double childHeight = child.mainAxisCellCount > 0
                                       ? child.mainAxisCellCount * stride - mainAxisSpacing
                                       : contentHeight(index, childWidth);
        const Origin origin = originFor(bottoms, span);
        result.rects.append(QRectF(origin.column * stride, origin.offset, childWidth, childHeight));
        // All covered columns take the same bottom, so a gap left above the child is not filled
        // later.
        for (int column = origin.column; column < origin.column + span; ++column) {
            bottoms[column] = origin.offset + childHeight + mainAxisSpacing;
        }
    }
    const double tallest = *std::max_element(bottoms.cbegin(), bottoms.cend()) - mainAxisSpacing;
    result.naturalSize = QSizeF(width, tallest);
    result.size = QSizeF(width, std::clamp(tallest, 0.0, maxHeight));
    result.overflow = result.size != result.naturalSize;
    return result;
}

} // namespace nelmo::masonry
