/*
 * Mixes two colours linearly in floating point, alpha included.
 */
#include "ui/airport/airport_colors.h"

namespace nelmo {

QColor AirportColors::mix(const QColor& from, const QColor& to, double amount) {
    // Amount 0 gives a and 1 gives b; from 1.0 to 0.0 by 0.38 gives 0.62.
    const auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(
        float(channel(from.redF(), to.redF())), float(channel(from.greenF(), to.greenF())),
        float(channel(from.blueF(), to.blueF())), float(channel(from.alphaF(), to.alphaF())));
}

} // namespace nelmo
