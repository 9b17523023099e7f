#pragma once

// A tonal palette: every tone of one hue at one chroma (as far as sRGB allows).

#include <QtGlobal>

namespace nelmo::color {

struct TonalPalette {
    double hue = 0;
    double chroma = 0;

    quint32 tone(double tone) const;
};

} // namespace nelmo::color
