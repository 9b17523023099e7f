#pragma once

// `SoftShadow`: the blurred shadow of a rounded rectangle, made once per look into a picture instead of
// by a shader effect, and shown as that picture's texture. The item covers the shape grown by `margin`
// on every side; the shape is what is left inside that margin.

#include "ui/kit/effects/soft_shadow_image.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY appearanceChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY appearanceChanged)
    Q_PROPERTY(int margin READ margin NOTIFY appearanceChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    QColor color() const { return m_look.color; }
    void setColor(const QColor& color);
    double cornerRadius() const { return m_look.cornerRadius; }
    void setCornerRadius(double radius);
    double blur() const { return m_look.blur; }
    void setBlur(double blur);
    int margin() const { return softShadowMargin(m_look.blur); }

Q_SIGNALS:
    void appearanceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setLook(const SoftShadowLook& look);

    SoftShadowLook m_look;
    // The look of the texture shown, read on the render thread while the item waits.
    SoftShadowLook m_shownLook;
};

} // namespace nelmo
