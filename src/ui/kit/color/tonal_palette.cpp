/*
 * Passes hue, chroma and tone to the HCT solver, caching nothing.
 */
#include "ui/kit/color/tonal_palette.h"

#include "ui/kit/color/hct.h"

namespace nelmo::color {

quint32 TonalPalette::tone(double tone) const {
    return argbFromHct(hue, chroma, tone);
}

} // namespace nelmo::color
