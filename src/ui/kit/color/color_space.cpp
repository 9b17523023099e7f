/*
 * Converts between 8-bit sRGB, linear light, luminance and L*. Both directions of each curve
 * switch between a straight segment near black and a power law, and their thresholds must match
 * for a round trip to return the same colour.
 */
#include "ui/kit/color/color_space.h"

#include <algorithm>
#include <cmath>

namespace nelmo::color {

namespace {

constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

double labF(double t) {
    // Both branches meet at 6/29: at the threshold kLabKappa * t is 8, and 24 / 116 is the cube
    // root of 216 / 24389.
    return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
}

double labInvF(double ft) {
    const double cube = ft * ft * ft;
    return cube > kLabEpsilon ? cube : (116.0 * ft - 16.0) / kLabKappa;
}

} // namespace

double linearized(double channel) {
    const double normalized = channel / 255.0;
    // 8-bit channels up to 10 take the straight segment.
    if (normalized <= 0.040449936) {
        return normalized / 12.92 * 100.0;
    }
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double delinearizedExact(double linear) {
    const double normalized = linear / 100.0;
    const double gamma =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return gamma * 255.0;
}

int delinearized(double linear) {
    // The clamp absorbs solver results slightly outside 0..100.
    return std::clamp(int(std::round(delinearizedExact(linear))), 0, 255);
}

quint32 argbFromLinearRgb(const Vec3& linear) {
    return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Vec3 linearRgbFromArgb(quint32 argb) {
    return {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
}

double yFromLstar(double lstar) {
    // L* 50 gives (66 / 116)³ × 100, about 18.42.
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(quint32 argb) {
    const Vec3 linear = linearRgbFromArgb(argb);
    return lstarFromY(0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]);
}

quint32 argbFromLstar(double lstar) {
    const int channel = delinearized(yFromLstar(lstar));
    return argbFromRgb(channel, channel, channel);
}

double sanitizeDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

} // namespace nelmo::color
