/*
 * Paints a full track circle and then an arc over it with the same pen width. Each setter goes
 * through change(), which repaints only when the value differs.
 */
#include "ui/kit/progress_arc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace nelmo {

ProgressArc::ProgressArc(QQuickItem* parent)
    : PaintedLookItem(parent) {
    setAntialiasing(true);
}

void ProgressArc::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    // A stroke as wide as the square would leave the circle no diameter.
    if (side <= m_strokeWidth) {
        return;
    }
    // The pen is centred on its path, so half the stroke is kept inside: side 40 and stroke 4 give
    // a circle 36 across.
    const double inset = m_strokeWidth / 2;
    const QRectF circle((width() - side) / 2 + inset, (height() - side) / 2 + inset, side - m_strokeWidth,
                        side - m_strokeWidth);
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_trackColor, m_strokeWidth, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawEllipse(circle);
    // The span is negated to run clockwise: start 0 and span 90 become 1440 and -1440, from twelve
    // to three o'clock.
    pen.setColor(m_color);
    painter->setPen(pen);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock.
    painter->drawArc(circle, int(std::lround((90 - m_startAngle) * 16)), int(std::lround(-m_spanAngle * 16)));
}

void ProgressArc::setColor(const QColor& color) {
    change(m_color, color);
}

void ProgressArc::setTrackColor(const QColor& color) {
    change(m_trackColor, color);
}

void ProgressArc::setStrokeWidth(double width) {
    change(m_strokeWidth, width);
}

void ProgressArc::setStartAngle(double angle) {
    change(m_startAngle, angle);
}

void ProgressArc::setSpanAngle(double angle) {
    change(m_spanAngle, angle);
}

} // namespace nelmo
