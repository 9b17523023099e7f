/*
 * Fills its whole area with a star of one colour. A setter given a new value stores it, emits its
 * signal and calls update(), which schedules paint() rather than running it at once.
 */
#include "ui/kit/charts/star_shape.h"

#include "ui/kit/charts/star_geometry.h"

#include <QPainter>

namespace nelmo {

StarShape::StarShape(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StarShape::setPoints(double points) {
    // A write of the same value costs neither a signal nor a repaint.
    if (points == m_points) {
        return;
    }
    m_points = points;
    Q_EMIT pointsChanged();
    update();
}

void StarShape::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void StarShape::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(starPath(QRectF(QPointF(0, 0), size()), m_points), m_color);
}

} // namespace nelmo
