/*
 * Turns two point series into a drawing in stages: both are normalised to a shared frame with y
 * growing upwards, blended index by index, and mapped to drawing units only while the paths are
 * built. The painting lays down grid, fills and lines in that order, with the second series before
 * the first, so the first ends up on top. The functions keep no state between calls.
 */
#include "ui/kit/charts/dual_line_geometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace nelmo {

namespace {

constexpr double kLineWidth = 2.25;
// Dash and gap are in drawing units; linePen divides them by the line width, 5.5 / 2.25 being
// about 2.44. The round caps add half a line width to each end of a dash, so a gap of 4 shows as
// about 1.75.
constexpr double kDash = 5.5;
constexpr double kDashGap = 4;

// Flips y, which grows downwards on the screen: on a 200 by 100 drawing, (0.25, 0.8) lands at (50,
// 20).
QPointF onDrawing(QPointF point, QSizeF size) {
    return {point.x() * size.width(), (1 - point.y()) * size.height()};
}

QColor alphaF(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

void fillUnder(QPainter& painter, const QList<QPointF>& points, QSizeF size, QColor color, double topAlpha) {
    const QPainterPath path = closedFillPath(points, size);
    const QRectF bounds = path.boundingRect();
    // An empty series, a single point or a line lying on the bottom edge encloses no area to fill.
    if (!(bounds.left() < bounds.right() && bounds.top() < bounds.bottom())) {
        return;
    }
    // The gradient spans the whole drawing, not the path, so the fade does not shift with the
    // line's shape.
    QLinearGradient gradient(QPointF(size.width() / 2, 0), QPointF(size.width() / 2, size.height()));
    gradient.setColorAt(0, alphaF(color, topAlpha));
    gradient.setColorAt(1, alphaF(color, 0.02));
    painter.fillPath(path, gradient);
}

QPen linePen(QColor color, bool dashed) {
    QPen pen(color, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (dashed) {
        // Dash lengths count in pen widths.
        pen.setDashPattern({kDash / kLineWidth, kDashGap / kLineWidth});
    }
    return pen;
}

} // namespace

// For example, first (10, 5), (20, 10) and second (10, 20), (20, 40) have an x span of 10 and a
// largest y of 40, so they become (0, 0.125), (1, 0.25) and (0, 0.5), (1, 1).
NormalizedSeries normalizeSeries(const QList<QPointF>& first, const QList<QPointF>& second) {
    if (first.isEmpty() || second.isEmpty()) {
        return {};
    }
    const qsizetype count = std::min(first.size(), second.size());
    const QList<QPointF> a = first.first(count);
    const QList<QPointF> b = second.first(count);
    // Both lists have at least one point here, so the iterators can be dereferenced.
    const auto [minPoint, maxPoint] =
        std::minmax_element(a.begin(), a.end(), [](QPointF p, QPointF q) { return p.x() < q.x(); });
    const double minX = minPoint->x();
    const double spanX = maxPoint->x() - minX;
    double maxY = 0;
    for (const QPointF& point : a + b) {
        maxY = std::max(maxY, point.y());
    }
    if (maxY <= 0) {
        maxY = 1;
    }
    const auto normalize = [&](QPointF point) {
        return QPointF(spanX == 0 ? 0 : (point.x() - minX) / spanX, std::clamp(point.y() / maxY, 0.0, 1.0));
    };
    NormalizedSeries series;
    for (qsizetype i = 0; i < count; ++i) {
        series.first.append(normalize(a[i]));
        series.second.append(normalize(b[i]));
    }
    return series;
}

QList<QPointF> lerpSeries(const QList<QPointF>& from, const QList<QPointF>& to, double t) {
    QList<QPointF> points;
    points.reserve(to.size());
    // The result has the target's length at any t, so surplus points of the old series drop out at
    // once.
    for (qsizetype i = 0; i < to.size(); ++i) {
        points.append(i < from.size() ? from[i] + (to[i] - from[i]) * t : to[i]);
    }
    return points;
}

QPainterPath smoothPath(const QList<QPointF>& points, QSizeF size) {
    QPainterPath path;
    if (points.isEmpty()) {
        return path;
    }
    path.moveTo(onDrawing(points.first(), size));
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        // An inner point only pulls the curve, which ends halfway to the next point. Neighbouring
        // curves share their tangent there, so the joins are smooth. Points A, B, C give a curve
        // from A, pulled by B, to the middle of B and C, then a line to C.
        path.quadTo(onDrawing(points[i], size), onDrawing((points[i] + points[i + 1]) / 2, size));
    }
    path.lineTo(onDrawing(points.last(), size));
    return path;
}

QPainterPath closedFillPath(const QList<QPointF>& points, QSizeF size) {
    QPainterPath path = smoothPath(points, size);
    if (points.isEmpty()) {
        return path;
    }
    // Drops to the bottom edge under the last point and returns under the first, so that closing
    // the path adds a vertical side.
    path.lineTo(points.last().x() * size.width(), size.height());
    path.lineTo(points.first().x() * size.width(), size.height());
    path.closeSubpath();
    return path;
}

double clampHeightFactor(double factor) {
    return std::clamp(factor, 0.2, 1.0);
}

void paintDualLineFrame(QPainter& painter, QSizeF canvas, const DualLineFrame& frame) {
    if (frame.first.isEmpty() && frame.second.isEmpty()) {
        return;
    }
    // The factor takes height away from below: at 0.5 on a canvas 100 high, a normalised y of 0 is
    // drawn at 50.
    const QSizeF size(canvas.width(), canvas.height() * clampHeightFactor(frame.heightFactor));
    painter.setRenderHint(QPainter::Antialiasing);
    if (frame.grid) {
        painter.setPen(QPen(alphaF(QColor::fromRgba(0xFF94A3B8), 0.22), 1.0));
        for (int i = 0; i <= 4; ++i) {
            const double y = i * size.height() / 4;
            painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
        }
    }
    if (frame.fill) {
        fillUnder(painter, frame.second, size, frame.secondColor, 0.32);
        fillUnder(painter, frame.first, size, frame.firstColor, 0.28);
    }
    // drawPath also fills with the current brush, which would colour the area inside the open
    // lines.
    painter.setBrush(Qt::NoBrush);
    if (!frame.second.isEmpty()) {
        painter.setPen(linePen(frame.secondColor, false));
        painter.drawPath(smoothPath(frame.second, size));
    }
    if (!frame.first.isEmpty()) {
        painter.setPen(linePen(frame.firstColor, frame.dashed));
        painter.drawPath(smoothPath(frame.first, size));
    }
}

} // namespace nelmo
