#include "ui/kit/effects/soft_shadow.h"

#include <QPainter>
#include <QQuickWindow>

namespace nelmo {

SoftShadow::SoftShadow(QQuickItem* parent)
    : PaintedLookItem(parent) {
    m_look.color = Qt::black;
}

void SoftShadow::paint(QPainter* painter) {
    SoftShadowLook look = m_look;
    const int grown = 2 * margin();
    look.shape = QSizeF(width() - grown, height() - grown);
    look.devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Resizing the window repaints every item; the picture is only made again when its look changed.
    if (m_picture.isNull() || look != m_paintedLook) {
        m_picture = softShadowImage(look);
        m_paintedLook = look;
    }
    painter->drawImage(QPointF(0, 0), m_picture);
}

void SoftShadow::setColor(const QColor& color) {
    change(m_look.color, color);
}

void SoftShadow::setCornerRadius(double radius) {
    change(m_look.cornerRadius, radius);
}

void SoftShadow::setBlur(double blur) {
    change(m_look.blur, blur);
}

} // namespace nelmo
