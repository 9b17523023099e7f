/*
 * Turns a text scale into sizes, gaps and card heights.
 */
#include "ui/kit/text_scale.h"

#include <algorithm>

namespace nelmo {

double clampTextScale(double scale) {
    return std::clamp(scale, kMinTextScale, kMaxTextScale);
}

double sizeScaled(double n, double textScale) {
    return n * (1.0 + (textScale - 1.0) * 0.5);
}

double spacingScaled(double n, double textScale) {
    return n * std::min(1.0, 1.0 + (textScale - 1.0) * 0.5);
}

double widgetHeight(int rows, double textScale) {
    const double gap = spacingScaled(14, textScale);
    // Two rows at scale 1 give 2 × 94 − 14 = 174; zero rows would give −14, hence the floor.
    return std::max(0.0, rows * (sizeScaled(80, textScale) + gap) - gap);
}

} // namespace nelmo
