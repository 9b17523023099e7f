/*
 * Builds a closed star outline from outer and inner vertices that alternate around an ellipse
 * fitted to the rectangle. All vertices are placed first, because rounding a corner needs both of
 * its neighbours.
 */
#include "ui/kit/charts/star_geometry.h"

#include <QList>
#include <cmath>
#include <numbers>

namespace nelmo {

namespace {

constexpr double kInnerRatio = 0.8;
constexpr double kPointRounding = 0.5;
constexpr double kValleyRounding = 0.1;

} // namespace

QPainterPath starPath(QRectF rect, double points) {
    QPainterPath path;
    if (points < 2 || rect.isEmpty()) {
        return path;
    }
    const QPointF center = rect.center();
    const double rx = rect.width() / 2;
    const double ry = rect.height() / 2;
    // The count of points may be fractional: 4.3 gives ceil(8.6) = 9 vertices, each pi / 4.3 after
    // the last, and a shorter step closes the round.
    const int vertexCount = int(std::ceil(2 * points));
    QList<QPointF> vertices;
    QList<double> rounding;
    for (int k = 0; k < vertexCount; ++k) {
        const bool outer = k % 2 == 0;
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / points;
        const double radius = outer ? 1.0 : kInnerRatio;
        vertices.append(center + QPointF(std::cos(angle) * rx * radius, std::sin(angle) * ry * radius));
        rounding.append(outer ? kPointRounding : kValleyRounding);
    }
    // Each corner is cut where it meets its edges and bridged by a curve through the corner itself.
    const auto cornerEnds = [&](qsizetype i) {
        const QPointF v = vertices[i];
        // Adding vertexCount first keeps the index from going negative for corner 0.
        const QPointF previous = vertices[(i + vertexCount - 1) % vertexCount];
        const QPointF next = vertices[(i + 1) % vertexCount];
        // Half the rounding, so that for values up to 1 the two cuts on an edge cannot overlap;
        // here they take 0.25 and 0.05 of it.
        const double cut = rounding[i] / 2;
        return std::pair{v + (previous - v) * cut, v + (next - v) * cut};
    };
    path.moveTo(cornerEnds(0).first);
    for (qsizetype i = 0; i < vertexCount; ++i) {
        const auto [in, out] = cornerEnds(i);
        path.lineTo(in);
        path.quadTo(vertices[i], out);
    }
    path.closeSubpath();
    return path;
}

} // namespace nelmo
