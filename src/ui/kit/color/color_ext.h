#pragma once

// Colours derived from other colours: fixed opacities, darker shades, the colours of log levels.

#include "enum/enums.h"

#include <QColor>
#include <optional>

namespace nelmo::color {

// The 8-bit alphas of the named opacities. "10 %" is 15, not 26: the application has always drawn it so.
inline constexpr int kOpacity0 = 0;
inline constexpr int kOpacity10 = 15;
inline constexpr int kOpacity15 = 38;
inline constexpr int kOpacity30 = 77;
inline constexpr int kOpacity60 = 153;
inline constexpr int kOpacity80 = 204;

// The colour with its alpha replaced; the colour channels stay.
QColor withAlpha(QColor color, int alpha);

// Moved toward black by `amount` (0 unchanged, 1 black); the scheme is always light, so blending
// "darker" never means toward white here.
QColor blendDarken(QColor color, double amount);

// `amount` of the way from `from` to `to` in every channel, alpha included, without rounding to 8 bits.
QColor mix(const QColor& from, const QColor& to, double amount);

// Lightness (HSL) lowered by 0.1; hue, saturation and alpha kept.
QColor darken(QColor color);

// The text colour of a log line's level; none keeps the normal text colour.
std::optional<QColor> logLevelColor(LogLevel level);

} // namespace nelmo::color
