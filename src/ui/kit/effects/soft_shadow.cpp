#include "ui/kit/effects/soft_shadow.h"

#include "common/shared_memo.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace nelmo {

namespace {

// Looks met at once are few (cards of a grid share one); more still leave the memory bounded.
constexpr qsizetype kMaxSharedLooks = 32;

// The picture of a look, blurred once for every item of that look: a page of equal cards made its
// pictures one by one in the frame that showed them. Items make their nodes on the render thread of
// their window.
QImage sharedShadowImage(const SoftShadowLook& look) {
    static SharedMemo<SoftShadowLook, QImage> made(kMaxSharedLooks);
    return made.valueOf(look, [&] { return softShadowImage(look); });
}

} // namespace

SoftShadow::SoftShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    m_look.color = Qt::black;
    setFlag(ItemHasContents);
}

// The picture is shown as a texture of its own rather than painted into a painted item's: that took a
// second picture as large, cleared, drawn and then copied whole when the painter began on it.
QSGNode* SoftShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    SoftShadowLook look = m_look;
    const int grown = 2 * margin();
    look.shape = QSizeF(width() - grown, height() - grown);
    look.devicePixelRatio = window()->effectiveDevicePixelRatio();
    auto* image = static_cast<QSGImageNode*>(node);
    if (image && look == m_shownLook) {
        image->setRect(boundingRect());
        return image;
    }
    const QImage picture = sharedShadowImage(look);
    if (picture.isNull()) {
        delete image;
        m_shownLook = {};
        return nullptr;
    }
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    image->setTexture(window()->createTextureFromImage(picture));
    image->setRect(boundingRect());
    m_shownLook = look;
    return image;
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void SoftShadow::setLook(const SoftShadowLook& look) {
    if (look == m_look) {
        return;
    }
    m_look = look;
    Q_EMIT appearanceChanged();
    update();
}

void SoftShadow::setColor(const QColor& color) {
    SoftShadowLook look = m_look;
    look.color = color;
    setLook(look);
}

void SoftShadow::setCornerRadius(double radius) {
    SoftShadowLook look = m_look;
    look.cornerRadius = radius;
    setLook(look);
}

void SoftShadow::setBlur(double blur) {
    SoftShadowLook look = m_look;
    look.blur = blur;
    setLook(look);
}

} // namespace nelmo
