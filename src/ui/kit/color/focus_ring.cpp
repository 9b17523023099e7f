#include "ui/kit/color/focus_ring.h"

#include "ui/kit/color/chrome_scheme.h"
#include "ui/kit/color/color_space.h"

#include <algorithm>

namespace nelmo::color {

namespace {

// (0.3 + 0.05) / (L + 0.05) = kRingContrast for a ring of luminance L, and 1.05 / (L + 0.05) for it on
// white: 1.05 / 0.35 × kRingContrast.
constexpr double kRingOnBand = 9;
constexpr int kDarkenSteps = 20;

double relativeLuminance(const QColor& color) {
    const Vec3 linear = linearRgbFromArgb(color.rgba());
    return (0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]) / 100;
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const auto [darker, lighter] = std::minmax(relativeLuminance(first), relativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

FocusRingColors focusRingColors(const QColor& seed) {
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0x00, 0x00, 0x00);
    const QColor opaqueSeed(seed.red(), seed.green(), seed.blue());
    // Black stands 21:1: the last step is black.
    QColor ring = opaqueSeed;
    for (int step = 1; step <= kDarkenSteps && contrastRatio(ring, white) < kRingOnBand; ++step) {
        ring = moveToward(opaqueSeed, black, double(step) / kDarkenSteps);
    }
    return {.ring = ring, .gap = white};
}

} // namespace nelmo::color
