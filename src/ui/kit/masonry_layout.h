#pragma once

// Masonry placement in n columns, top to bottom and left to right: each child goes to the highest place
// where as many neighbouring columns as it spans are free, the leftmost such place at that height. A
// child is as tall as its content, or a whole number of cells tall (cells as wide as a column stride).

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <limits>

namespace nelmo::masonry {

// Column bottoms closer than this count as level.
inline constexpr double kLevelTolerance = 1.0000000001;

struct Origin {
    int column = 0;
    double offset = std::numeric_limits<double>::infinity();

    bool operator==(const Origin&) const = default;
};

// Where a child spanning `span` columns goes, given the columns' bottoms.
Origin originFor(const QList<double>& bottoms, int span);

struct Child {
    // Columns spanned (at most the column count; below 1 counts as 1).
    int crossAxisCellCount = 1;
    // Cells tall, or 0 for as tall as the content.
    int mainAxisCellCount = 0;

    bool operator==(const Child&) const = default;
};

struct Layout {
    QList<QRectF> rects;
    // W wide and as tall as the highest column.
    QSizeF naturalSize;
    // The natural size fitted under the maximum height.
    QSizeF size;
    bool overflow = false;
};

// The content height of child `index` laid out at `width`.
using ContentHeight = std::function<double(int index, double width)>;

Layout layout(const QList<Child>& children, int columns, double mainAxisSpacing, double crossAxisSpacing,
              double width, const ContentHeight& contentHeight,
              double maxHeight = std::numeric_limits<double>::infinity());

} // namespace nelmo::masonry
