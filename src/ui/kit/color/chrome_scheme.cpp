/*
 * Lays fixed and seed-derived colours over the scheme that vibrantLightScheme() generates. Roles
 * not assigned here, such as the error, fixed and inverse ones, keep their generated values, so
 * the generated scheme has to come first.
 */
#include "ui/kit/color/chrome_scheme.h"

#include "ui/kit/color/vibrant_scheme.h"

#include <cmath>

namespace nelmo::color {

QColor moveToward(QColor color, QColor target, double amount) {
    // `amount` must stay within 0..1: a channel pushed outside 0..255 would make the QColor
    // invalid.
    const auto channel = [amount](int from, int to) { return int(std::lround(from + (to - from) * amount)); };
    return QColor(channel(color.red(), target.red()), channel(color.green(), target.green()),
                  channel(color.blue(), target.blue()), channel(color.alpha(), target.alpha()));
}

ColorScheme refineColorScheme(QColor seed) {
    ColorScheme scheme = vibrantLightScheme(seed.rgba());
    const QColor white(0xFF, 0xFF, 0xFF);
    // For the fallback seed (255, 126, 95) the container is (255, 227, 220) and the text on it
    // (115, 57, 43).
    const QColor container = moveToward(seed, white, 0.78);
    const QColor onContainer = moveToward(seed, QColor(0, 0, 0), 0.55);

    scheme.primary = scheme.secondary = scheme.tertiary = seed;
    scheme.onPrimary = scheme.onSecondary = scheme.onTertiary = white;
    scheme.primaryContainer = scheme.secondaryContainer = scheme.tertiaryContainer = container;
    scheme.onPrimaryContainer = scheme.onSecondaryContainer = scheme.onTertiaryContainer = onContainer;
    scheme.surface = QColor::fromRgba(0xFFFBFBFD);
    scheme.surfaceDim = QColor::fromRgba(0xFFF5F5F7);
    scheme.surfaceBright = white;
    scheme.surfaceContainerLowest = white;
    scheme.surfaceContainerLow = QColor::fromRgba(0xFFFFF4F1);
    scheme.surfaceContainer = QColor::fromRgba(0xFFFFE8E2);
    scheme.surfaceContainerHigh = white;
    scheme.surfaceContainerHighest = QColor::fromRgba(0xFFFFF0EC);
    scheme.onSurface = QColor::fromRgba(0xFF1A1A1B);
    scheme.onSurfaceVariant = QColor::fromRgba(0xFF6E6E73);
    scheme.outline = QColor::fromRgba(0xFFD4CECC);
    scheme.outlineVariant = QColor::fromRgba(0xFFEDEDF0);
    // The top byte is alpha: 0x33 is 51 of 255, a shadow of 20 % opacity.
    scheme.shadow = QColor::fromRgba(0x330F172A);
    return scheme;
}

} // namespace nelmo::color
