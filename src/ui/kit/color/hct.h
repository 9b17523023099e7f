#pragma once

// HCT: CAM16 hue and chroma with CIE L* as tone, the colour space of the material colour system.

#include <QtGlobal>

namespace nelmo::color {

struct Hct {
    double hue = 0;
    double chroma = 0;
    double tone = 0;

    static Hct fromArgb(quint32 argb);
};

// The sRGB colour of that hue and tone whose chroma comes nearest the one asked for: the exact colour
// when sRGB holds it, else the most chromatic colour of that hue and tone that sRGB holds.
quint32 argbFromHct(double hue, double chroma, double tone);

} // namespace nelmo::color
