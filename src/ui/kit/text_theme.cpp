/*
 * Builds the whole set of text styles for one text scale. forScale passes each style's size,
 * weight, spacing and line height to typeScaleStyle, which adds the shared colour and the scale.
 * No state is kept, so equal scales give equal themes.
 */
#include "ui/kit/text_theme.h"

namespace nelmo {

namespace {

constexpr QRgb kOnSurface = 0xFF1A1A1B;
constexpr QRgb kSecondaryText = 0xFF6E6E73;

// Sizes and line heights are given at scale 1; the default overflow keeps a style to one line
// unless the caller passes Wrap.
TextStyle typeScaleStyle(double size, int weight, double letterSpacing, double lineHeight, double textScale,
                         TextStyle::Overflow overflow = TextStyle::Overflow::Elide) {
    TextStyle style;
    style.overflow = overflow;
    style.size = size;
    style.weight = weight;
    style.letterSpacing = letterSpacing;
    // Stored as a ratio so that the line grows with the text: 20 / 14 at scale 1.4 gives 14 × 1.4
    // × 20 / 14 = 28 pixels.
    style.height = lineHeight / size;
    style.color = QColor::fromRgba(kOnSurface);
    style.textScale = textScale;
    return style;
}

} // namespace

TextTheme TextTheme::forScale(double s) {
    TextTheme theme;
    theme.displayLarge = typeScaleStyle(57, QFont::Normal, -0.25, 64, s);
    theme.displayMedium = typeScaleStyle(45, QFont::Normal, 0, 52, s);
    theme.displaySmall = typeScaleStyle(36, QFont::Normal, 0, 44, s);
    theme.headlineLarge = typeScaleStyle(32, QFont::Normal, 0, 40, s);
    theme.headlineMedium = typeScaleStyle(28, QFont::Normal, 0, 36, s);
    theme.headlineSmall = typeScaleStyle(24, QFont::Normal, 0, 32, s);
    theme.titleLarge = typeScaleStyle(22, QFont::Bold, -0.5, 28, s);
    theme.titleMedium = typeScaleStyle(16, QFont::DemiBold, -0.25, 24, s);
    theme.titleSmall = typeScaleStyle(14, QFont::Medium, 0.1, 20, s);
    // Running text wraps; every other style heads or labels something and keeps to its line.
    constexpr auto wraps = TextStyle::Overflow::Wrap;
    theme.bodyLarge = typeScaleStyle(16, QFont::Normal, 0.5, 24, s, wraps);
    theme.bodyMedium = typeScaleStyle(14, QFont::Normal, 0.25, 20, s, wraps);
    theme.bodySmall =
        typeScaleStyle(12, QFont::Normal, 0.4, 16, s, wraps).withColor(QColor::fromRgba(kSecondaryText));
    theme.labelLarge = typeScaleStyle(14, QFont::Medium, 0.1, 20, s);
    theme.labelMedium = typeScaleStyle(12, QFont::Medium, 0.5, 16, s);
    theme.labelSmall = typeScaleStyle(11, QFont::Medium, 0.5, 16, s);
    return theme;
}

} // namespace nelmo
