#pragma once

// The application's one colour scheme: the light vibrant scheme of the seed with the application's own
// surfaces, outlines and accent roles laid over it.

#include "ui/kit/color/color_scheme.h"

namespace nelmo::color {

// The seed used when neither the settings nor the desktop give one.
inline constexpr quint32 kFallbackSeed = 0xFFFF7E5F;

ColorScheme refineColorScheme(QColor seed);

// Every channel, alpha included, moved the fraction `amount` of the way to `target`.
QColor moveToward(QColor color, QColor target, double amount);

} // namespace nelmo::color
