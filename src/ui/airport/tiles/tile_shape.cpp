/*
 * Paints one tile as a filled path whose corners depend on its place in the card. Each setter acts
 * only on a changed value: it stores it, signals it and asks for a repaint. paint() then turns the
 * two flags into corner radii and the radii into a path over the item's whole size.
 */
#include "ui/airport/tiles/tile_shape.h"

#include <QPainter>
#include <QPainterPath>

namespace nelmo {

namespace {

constexpr double kCardRadius = 18;

// Goes clockwise from the top left. arcTo takes the box of the full circle, hence 2 * r, and
// counts angles anticlockwise from three o'clock, so a sweep of -90 turns clockwise. In a tile 100
// wide with radius 18, the top line ends at x 82 and the arc's box starts at 64. With radius 0 the
// lines meet in the corner itself.
QPainterPath roundedPath(const QRectF& rect, const TileCorners& corners) {
    QPainterPath path;
    const auto arcBox = [](double x, double y, double r) { return QRectF(x, y, 2 * r, 2 * r); };
    path.moveTo(rect.left() + corners.topLeft, rect.top());
    path.lineTo(rect.right() - corners.topRight, rect.top());
    path.arcTo(arcBox(rect.right() - 2 * corners.topRight, rect.top(), corners.topRight), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - corners.bottomRight);
    path.arcTo(arcBox(rect.right() - 2 * corners.bottomRight, rect.bottom() - 2 * corners.bottomRight,
                      corners.bottomRight),
               0, -90);
    path.lineTo(rect.left() + corners.bottomLeft, rect.bottom());
    path.arcTo(arcBox(rect.left(), rect.bottom() - 2 * corners.bottomLeft, corners.bottomLeft), 270, -90);
    path.lineTo(rect.left(), rect.top() + corners.topLeft);
    path.arcTo(arcBox(rect.left(), rect.top(), corners.topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

TileCorners tileCornersFor(bool first, bool last) {
    // A lone tile is both first and last, so all four corners are round.
    const double top = first ? kCardRadius : 0;
    const double bottom = last ? kCardRadius : 0;
    return {.topLeft = top, .topRight = top, .bottomRight = bottom, .bottomLeft = bottom};
}

TileShape::TileShape(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void TileShape::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT shapeChanged();
        update();
    }
}

void TileShape::setFirst(bool first) {
    if (m_first != first) {
        m_first = first;
        Q_EMIT shapeChanged();
        update();
    }
}

void TileShape::setLast(bool last) {
    if (m_last != last) {
        m_last = last;
        Q_EMIT shapeChanged();
        update();
    }
}

void TileShape::paint(QPainter* painter) {
    if (m_color.alpha() == 0) {
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPath(roundedPath(QRectF(0, 0, width(), height()), tileCornersFor(m_first, m_last)));
}

} // namespace nelmo
