/*
 * Measures an sRGB colour as CAM16 hue and chroma. The path runs from linear RGB through XYZ to
 * cone responses, which are adapted to the white point, compressed and combined into two opponent
 * axes; their angle is the hue and their length feeds the chroma. The constants of the viewing
 * conditions are computed once and shared with the HCT solver, which runs the same formulas
 * backwards.
 */
#include "ui/kit/color/cam16.h"

#include "ui/kit/color/color_space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nelmo::color {

namespace {

// Cone responses (CAT16) of XYZ.
Vec3 coneResponses(const Vec3& xyz) {
    return {0.401288 * xyz[0] + 0.650173 * xyz[1] - 0.051461 * xyz[2],
            -0.250268 * xyz[0] + 1.204414 * xyz[1] + 0.045854 * xyz[2],
            -0.002079 * xyz[0] + 0.048952 * xyz[1] + 0.953127 * xyz[2]};
}

double lerp(double from, double to, double amount) {
    return from + (to - from) * amount;
}

ViewingConditions makeStandardConditions() {
    const Vec3 whitePoint{95.047, 100.0, 108.883};
    // Y of L* 50 is about 18.42, so this comes to about 11.73.
    const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    const Vec3 white = coneResponses(whitePoint);
    const double f = 0.8 + surround / 10.0;
    // With surround 2, f is 1.0 and the first branch gives c = 0.69.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);

    ViewingConditions conditions;
    conditions.nc = f;
    conditions.c = c;
    for (int i = 0; i < 3; ++i) {
        // Blends full adaptation to the white point with none; d is about 0.845 here, so each cone
        // keeps some of the illuminant's tint.
        conditions.rgbD[i] = d * (100.0 / white[i]) + 1.0 - d;
    }
    // k is about 0.017, which leaves k4 near zero: fl comes almost wholly from the cube root term,
    // about 0.388.
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    conditions.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    conditions.flRoot = std::pow(conditions.fl, 0.25);
    conditions.n = yFromLstar(backgroundLstar) / whitePoint[1];
    conditions.z = 1.48 + std::sqrt(conditions.n);
    conditions.nbb = 0.725 / std::pow(conditions.n, 0.2);
    conditions.ncb = conditions.nbb;
    Vec3 adapted{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(conditions.fl * conditions.rgbD[i] * white[i] / 100.0, 0.42);
        adapted[i] = 400.0 * factor / (factor + 27.13);
    }
    conditions.aw = (2.0 * adapted[0] + adapted[1] + 0.05 * adapted[2]) * conditions.nbb;
    return conditions;
}

} // namespace

const ViewingConditions& ViewingConditions::standard() {
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const ViewingConditions conditions = makeStandardConditions();
    return conditions;
}

Cam16 Cam16::fromArgb(quint32 argb) {
    const ViewingConditions& vc = ViewingConditions::standard();
    const Vec3 linear = linearRgbFromArgb(argb);
    const Vec3 xyz{0.41233895 * linear[0] + 0.35762064 * linear[1] + 0.18051042 * linear[2],
                   0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2],
                   0.01932141 * linear[0] + 0.11916382 * linear[1] + 0.95034478 * linear[2]};
    const Vec3 cones = coneResponses(xyz);
    Vec3 adapted{};
    for (int i = 0; i < 3; ++i) {
        const double discounted = vc.rgbD[i] * cones[i];
        const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
        // The power is taken of the magnitude and the sign put back afterwards, because a negative
        // base with exponent 0.42 would give NaN.
        adapted[i] = (discounted < 0 ? -1.0 : 1.0) * 400.0 * factor / (factor + 27.13);
    }
    const double a = (11.0 * adapted[0] - 12.0 * adapted[1] + adapted[2]) / 11.0;
    const double b = (adapted[0] + adapted[1] - 2.0 * adapted[2]) / 9.0;
    const double u = (20.0 * adapted[0] + 20.0 * adapted[1] + 21.0 * adapted[2]) / 20.0;
    const double p2 = (40.0 * adapted[0] + 20.0 * adapted[1] + adapted[2]) / 20.0;

    const double hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / std::numbers::pi);
    const double ac = p2 * vc.nbb;
    // J is relative to the white's response: ac equal to aw gives 100.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    // For black a, b and u are all 0; the 0.305 keeps the divisor above zero and the chroma comes
    // out as 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    // exactColor() in the HCT solver undoes this product, so the two must change together.
    return {hue, alpha * std::sqrt(j / 100.0)};
}

} // namespace nelmo::color
