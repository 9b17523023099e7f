/*
 * Derives colours by replacing alpha, blending or lowering lightness, and picks log colours with
 * the same helpers.
 */
#include "ui/kit/color/color_ext.h"

#include "ui/kit/color/chrome_scheme.h"

#include <algorithm>

namespace nelmo::color {

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

QColor blendDarken(QColor color, double amount) {
    return moveToward(color, QColor(0, 0, 0), amount);
}

QColor mix(const QColor& from, const QColor& to, double amount) {
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    // Floating-point channels avoid the 8-bit rounding of moveToward(), which would show as steps
    // in slow transitions.
    return QColor::fromRgbF(
        float(channel(from.redF(), to.redF())), float(channel(from.greenF(), to.greenF())),
        float(channel(from.blueF(), to.blueF())), float(channel(from.alphaF(), to.alphaF())));
}

QColor darken(QColor color) {
    // A grey has no hue and reports -1, which fromHslF() accepts. The clamp turns colours of
    // lightness below 0.1 black instead of invalid.
    const QColor hsl = color.toHsl();
    const QColor darker = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(),
                                           std::clamp(hsl.lightnessF() - 0.1f, 0.0f, 1.0f), hsl.alphaF());
    // Back to 8-bit channels, as every other colour of the scheme.
    return QColor::fromRgba(darker.rgba());
}

std::optional<QColor> logLevelColor(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return QColor::fromRgba(0xFFBDBDBD);
    case LogLevel::info:
        return std::nullopt;
    case LogLevel::warning:
        // Lightness drops from about 0.63 to 0.53, which makes the orange stronger on light
        // surfaces.
        return darken(QColor::fromRgba(0xFFFFAB40));
    case LogLevel::error:
        return QColor::fromRgba(0xFFFF5252);
    case LogLevel::silent:
        return QColor::fromRgba(0xFF616161);
    }
    // Reached by a value that matches no case; it keeps the normal text colour.
    return std::nullopt;
}

} // namespace nelmo::color
