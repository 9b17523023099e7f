#pragma once

// The light "vibrant" scheme of the material colour system, at standard contrast, from a seed colour.

#include "ui/kit/color/color_scheme.h"
#include "ui/kit/color/hct.h"
#include "ui/kit/color/tonal_palette.h"

namespace nelmo::color {

struct VibrantPalettes {
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error;

    static VibrantPalettes fromSource(const Hct& source);
};

ColorScheme vibrantLightScheme(quint32 seed);

} // namespace nelmo::color
