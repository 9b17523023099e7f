#pragma once

// `SoftShadow`: the blurred shadow of a rounded rectangle, painted once per look into a picture instead of
// by a shader effect. The item covers the shape grown by `margin` on every side; the shape is what is left
// inside that margin.

#include "ui/kit/effects/soft_shadow_image.h"
#include "ui/kit/painted_look_item.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

class SoftShadow : public PaintedLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY appearanceChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY appearanceChanged)
    Q_PROPERTY(int margin READ margin NOTIFY appearanceChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const { return m_look.color; }
    void setColor(const QColor& color);
    double cornerRadius() const { return m_look.cornerRadius; }
    void setCornerRadius(double radius);
    double blur() const { return m_look.blur; }
    void setBlur(double blur);
    int margin() const { return softShadowMargin(m_look.blur); }

private:
    SoftShadowLook m_look;
    SoftShadowLook m_paintedLook;
    QImage m_picture;
};

} // namespace nelmo
