#include "ui/kit/effects/soft_shadow.h"

#include "common/shared_memo.h"

#include <QPainter>
#include <QQuickWindow>

namespace nelmo {

namespace {

// Looks met at once are few (cards of a grid share one); more still leave the memory bounded.
constexpr qsizetype kMaxSharedLooks = 32;

// The picture of a look, blurred once for every item of that look: a page of equal cards made its
// pictures one by one in the frame that showed them. Items paint on the render thread of their window.
QImage sharedShadowImage(const SoftShadowLook& look) {
    static SharedMemo<SoftShadowLook, QImage> made(kMaxSharedLooks);
    return made.valueOf(look, [&] { return softShadowImage(look); });
}

} // namespace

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
        m_picture = sharedShadowImage(look);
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
