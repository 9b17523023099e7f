#include "ui/kit/color/vibrant_scheme.h"

#include "ui/kit/color/color_space.h"

#include <array>

namespace nelmo::color {

namespace {

// The secondary and tertiary hues turn away from the source hue by an amount that depends on the band
// of hues the source lies in (strictly between two neighbouring limits; a hue on a limit is kept).
constexpr std::array<double, 9> kHueLimits{0, 41, 61, 101, 131, 181, 251, 301, 360};
constexpr std::array<double, 9> kSecondaryTurns{18, 15, 10, 12, 15, 18, 15, 12, 12};
constexpr std::array<double, 9> kTertiaryTurns{35, 30, 20, 25, 30, 35, 30, 25, 25};

double turnedHue(double sourceHue, const std::array<double, 9>& turns) {
    for (std::size_t i = 0; i + 1 < kHueLimits.size(); ++i) {
        if (kHueLimits[i] < sourceHue && sourceHue < kHueLimits[i + 1]) {
            return sanitizeDegrees(sourceHue + turns[i]);
        }
    }
    return sourceHue;
}

struct Role {
    QColor ColorScheme::*member;
    TonalPalette VibrantPalettes::*palette;
    double tone;
};

// In the light scheme at standard contrast each role's tone already has the contrast its background
// asks for (primary 40 on the dimmed surface 87 gives 4.6:1 where 4.5:1 is needed, and so on), and every
// pair of roles that must stay apart (a colour and its container, a fixed colour and its dim form) is
// 10 tones apart. So no role moves from the tone of its definition, whatever the seed.
constexpr std::array kRoles{
    Role{&ColorScheme::primary, &VibrantPalettes::primary, 40},
    Role{&ColorScheme::onPrimary, &VibrantPalettes::primary, 100},
    Role{&ColorScheme::primaryContainer, &VibrantPalettes::primary, 90},
    Role{&ColorScheme::onPrimaryContainer, &VibrantPalettes::primary, 30},
    Role{&ColorScheme::primaryFixed, &VibrantPalettes::primary, 90},
    Role{&ColorScheme::primaryFixedDim, &VibrantPalettes::primary, 80},
    Role{&ColorScheme::onPrimaryFixed, &VibrantPalettes::primary, 10},
    Role{&ColorScheme::onPrimaryFixedVariant, &VibrantPalettes::primary, 30},
    Role{&ColorScheme::secondary, &VibrantPalettes::secondary, 40},
    Role{&ColorScheme::onSecondary, &VibrantPalettes::secondary, 100},
    Role{&ColorScheme::secondaryContainer, &VibrantPalettes::secondary, 90},
    Role{&ColorScheme::onSecondaryContainer, &VibrantPalettes::secondary, 30},
    Role{&ColorScheme::secondaryFixed, &VibrantPalettes::secondary, 90},
    Role{&ColorScheme::secondaryFixedDim, &VibrantPalettes::secondary, 80},
    Role{&ColorScheme::onSecondaryFixed, &VibrantPalettes::secondary, 10},
    Role{&ColorScheme::onSecondaryFixedVariant, &VibrantPalettes::secondary, 30},
    Role{&ColorScheme::tertiary, &VibrantPalettes::tertiary, 40},
    Role{&ColorScheme::onTertiary, &VibrantPalettes::tertiary, 100},
    Role{&ColorScheme::tertiaryContainer, &VibrantPalettes::tertiary, 90},
    Role{&ColorScheme::onTertiaryContainer, &VibrantPalettes::tertiary, 30},
    Role{&ColorScheme::tertiaryFixed, &VibrantPalettes::tertiary, 90},
    Role{&ColorScheme::tertiaryFixedDim, &VibrantPalettes::tertiary, 80},
    Role{&ColorScheme::onTertiaryFixed, &VibrantPalettes::tertiary, 10},
    Role{&ColorScheme::onTertiaryFixedVariant, &VibrantPalettes::tertiary, 30},
    Role{&ColorScheme::error, &VibrantPalettes::error, 40},
    Role{&ColorScheme::onError, &VibrantPalettes::error, 100},
    Role{&ColorScheme::errorContainer, &VibrantPalettes::error, 90},
    Role{&ColorScheme::onErrorContainer, &VibrantPalettes::error, 30},
    Role{&ColorScheme::surface, &VibrantPalettes::neutral, 98},
    Role{&ColorScheme::onSurface, &VibrantPalettes::neutral, 10},
    Role{&ColorScheme::surfaceDim, &VibrantPalettes::neutral, 87},
    Role{&ColorScheme::surfaceBright, &VibrantPalettes::neutral, 98},
    Role{&ColorScheme::surfaceContainerLowest, &VibrantPalettes::neutral, 100},
    Role{&ColorScheme::surfaceContainerLow, &VibrantPalettes::neutral, 96},
    Role{&ColorScheme::surfaceContainer, &VibrantPalettes::neutral, 94},
    Role{&ColorScheme::surfaceContainerHigh, &VibrantPalettes::neutral, 92},
    Role{&ColorScheme::surfaceContainerHighest, &VibrantPalettes::neutral, 90},
    Role{&ColorScheme::onSurfaceVariant, &VibrantPalettes::neutralVariant, 30},
    Role{&ColorScheme::outline, &VibrantPalettes::neutralVariant, 50},
    Role{&ColorScheme::outlineVariant, &VibrantPalettes::neutralVariant, 80},
    Role{&ColorScheme::shadow, &VibrantPalettes::neutral, 0},
    Role{&ColorScheme::scrim, &VibrantPalettes::neutral, 0},
    Role{&ColorScheme::inverseSurface, &VibrantPalettes::neutral, 20},
    Role{&ColorScheme::inverseOnSurface, &VibrantPalettes::neutral, 95},
    Role{&ColorScheme::inversePrimary, &VibrantPalettes::primary, 80},
    Role{&ColorScheme::surfaceTint, &VibrantPalettes::primary, 40},
};

} // namespace

VibrantPalettes VibrantPalettes::fromSource(const Hct& source) {
    return {
        .primary = {source.hue, 200.0},
        .secondary = {turnedHue(source.hue, kSecondaryTurns), 24.0},
        .tertiary = {turnedHue(source.hue, kTertiaryTurns), 32.0},
        .neutral = {source.hue, 10.0},
        .neutralVariant = {source.hue, 12.0},
        .error = {25.0, 84.0},
    };
}

ColorScheme vibrantLightScheme(quint32 seed) {
    const VibrantPalettes palettes = VibrantPalettes::fromSource(Hct::fromArgb(seed));
    ColorScheme scheme;
    for (const Role& role : kRoles) {
        scheme.*role.member = QColor::fromRgba((palettes.*role.palette).tone(role.tone));
    }
    return scheme;
}

} // namespace nelmo::color
