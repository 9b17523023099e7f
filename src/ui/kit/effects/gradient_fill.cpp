#include "ui/kit/effects/gradient_fill.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace nelmo {

GradientFill::GradientFill(QQuickItem* parent)
    : PaintedLookItem(parent) {
    setOpaquePainting(false);
}

QGradientStops GradientFill::stops() const {
    QGradientStops stops;
    const qsizetype count = std::min(m_colors.size(), m_positions.size());
    for (qsizetype i = 0; i < count; ++i) {
        stops.append({m_positions[i], m_colors[i].value<QColor>()});
    }
    return stops;
}

void GradientFill::paint(QPainter* painter) {
    const QRectF area = boundingRect();
    if (m_kind == Kind::Linear) {
        QLinearGradient gradient(m_start, m_end);
        gradient.setStops(stops());
        painter->fillRect(area, gradient);
        return;
    }
    QRadialGradient gradient(area.center(), std::min(area.width(), area.height()) / 2);
    gradient.setStops(stops());
    painter->fillRect(area, gradient);
}

void GradientFill::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PaintedLookItem::geometryChange(newGeometry, oldGeometry);
    // A gradient has no detail to lose: a texture of a quarter of the item's size, scaled up smoothly,
    // looks the same and holds a sixteenth of the pixels (a hero background is the window's height).
    constexpr int kScaleDown = 4;
    setTextureSize(QSize(std::max(1, qCeil(newGeometry.width() / kScaleDown)),
                         std::max(1, qCeil(newGeometry.height() / kScaleDown))));
}

void GradientFill::setKind(Kind kind) {
    change(m_kind, kind);
}

void GradientFill::setColors(const QVariantList& colors) {
    change(m_colors, colors);
}

void GradientFill::setPositions(const QList<double>& positions) {
    change(m_positions, positions);
}

void GradientFill::setStart(const QPointF& start) {
    change(m_start, start);
}

void GradientFill::setEnd(const QPointF& end) {
    change(m_end, end);
}

} // namespace nelmo
