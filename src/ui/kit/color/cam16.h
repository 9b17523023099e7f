#pragma once

// The CAM16 colour appearance model under the standard viewing conditions of the material colour system:
// D65 white, an adapting luminance of 200/π × Y(L* 50) / 100, a mid-grey background (L* 50), average
// surround, no discounting of the illuminant.

#include <QtGlobal>
#include <array>

namespace nelmo::color {

struct ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    std::array<double, 3> rgbD{};
    double fl = 0;
    double flRoot = 0;
    double z = 0;

    static const ViewingConditions& standard();
};

// Hue (degrees) and chroma of a colour, the two CAM16 figures HCT keeps.
struct Cam16 {
    double hue = 0;
    double chroma = 0;

    static Cam16 fromArgb(quint32 argb);
};

} // namespace nelmo::color
