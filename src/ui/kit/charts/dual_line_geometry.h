#pragma once

// The dual line chart's figures: two series on a common frame normalised to 0..1, blended point by
// point, drawn as smoothed lines with optional fills, a dashed first line and a grid.

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace nelmo {

struct NormalizedSeries {
    QList<QPointF> first;
    QList<QPointF> second;

    bool operator==(const NormalizedSeries&) const = default;
};

// Both series cut to the shorter length; x over the first series' range (0 when it has none), y over the
// largest y of both from 0 (1 when none is above 0), clamped to 0..1. Either series empty: both empty.
NormalizedSeries normalizeSeries(const QList<QPointF>& first, const QList<QPointF>& second);

// Each point of `to` part of the way (t) from the point of `from` at its index, or as it is when `from`
// has none there.
QList<QPointF> lerpSeries(const QList<QPointF>& from, const QList<QPointF>& to, double t);

// The line through normalised points on a drawing of the size: quadratic curves through the midpoints
// between neighbours, straight to the last point.
QPainterPath smoothPath(const QList<QPointF>& points, QSizeF size);
// The line closed along the bottom edge, for the fill under it.
QPainterPath closedFillPath(const QList<QPointF>& points, QSizeF size);

double clampHeightFactor(double factor);

// One frame of the chart.
struct DualLineFrame {
    QList<QPointF> first;
    QList<QPointF> second;
    QColor firstColor = QColor::fromRgba(0xFF3B82F6);
    QColor secondColor = QColor::fromRgba(0xFF10B981);
    bool fill = false;
    bool dashed = false;
    bool grid = false;
    double heightFactor = 1;
};

void paintDualLineFrame(QPainter& painter, QSizeF size, const DualLineFrame& frame);

} // namespace nelmo
