#pragma once

// The soft shadow of a rounded rectangle as a picture: the shape filled with one colour and blurred, in a
// canvas grown by the blur on every side so that the fading edge is not cut. Drawn on the processor
// once per look, it spares the window the shader effects (and the shader compiler they load).

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSizeF>

namespace nelmo {

struct SoftShadowLook {
    QSizeF shape;
    double cornerRadius = 0;
    // How far the shadow reaches beyond the shape's edge, in item pixels.
    double blur = 0;
    QColor color;
    double devicePixelRatio = 1;

    bool operator==(const SoftShadowLook&) const = default;
};

// Looks that are equal hash alike (a colour equal to another has its channels).
inline size_t qHash(const SoftShadowLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.shape.width(), look.shape.height(), look.cornerRadius, look.blur,
                      quint64(look.color.rgba64()), look.devicePixelRatio);
}

// Margin in item pixels that the blurred picture adds on each side of the shape.
int softShadowMargin(double blur);

// Premultiplied picture of size (shape + 2 margin) times the device pixel ratio.
QImage softShadowImage(const SoftShadowLook& look);

} // namespace nelmo
