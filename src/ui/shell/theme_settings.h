#pragma once

// How the theme settings become the look: the seed colour of the colour scheme and the text scale.

#include "models/theme_props.h"

#include <QRgb>
#include <optional>

namespace nelmo {

// The chosen primary colour, or the desktop's accent colour without a choice (or with the default older
// versions stored).
QRgb brandSeed(const std::optional<quint32>& primaryColor, QRgb accentColor);

// The user's scale while it is switched on, else the desktop's text scale factor; kept between 0.8 and
// 1.4.
double appliedTextScale(const TextScale& setting, double desktopFactor);

} // namespace nelmo
