#pragma once

// The donut chart's figures: one arc per value around a ring, with gaps between the arcs, blended on a
// logarithmic scale when the values change.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>

namespace nelmo {

struct DonutSlice {
    // The value plus one, so that a value of zero still has weight 1.
    double weight = 1;
    QColor color;

    static DonutSlice ofValue(double value, QColor color) { return {value + 1, color}; }
    bool operator==(const DonutSlice&) const = default;
};

// An arc in radians; angles grow clockwise on the screen from the positive x axis.
struct DonutArc {
    double start = 0;
    double sweep = 0;
    QColor color;

    bool operator==(const DonutArc&) const = default;
};

struct DonutGeometry {
    QPointF center;
    // Diameter of the circle the arcs' centre lines follow.
    double diameter = 0;
    double strokeWidth = 0;
    QList<DonutArc> arcs;
};

// log10(w) + 1 for a weight of at least 0.1, else 0.
double donutLogTransform(double weight);

// The slices part of the way (t from 0 to 1) from `from` to `to`, blended geometrically in the weights.
// Lists of different lengths, or an empty target, give the target at once.
QList<DonutSlice> blendDonutSlices(const QList<DonutSlice>& from, const QList<DonutSlice>& to, double t);

// The ring inscribed in the box with the stroke's outer edge on its nearer sides. Nothing to draw (no
// arcs) without slices, without weight, or when the box is too small to hold the stroke.
DonutGeometry donutGeometry(const QList<DonutSlice>& slices, QSizeF size, double strokeWidth);

} // namespace nelmo
