#pragma once

// sRGB, linear RGB, CIE XYZ and L*: the conversions under the HCT colour space. Linear channels and Y
// are on a 0..100 scale, as the colour appearance model takes them.

#include <QtGlobal>
#include <array>

namespace nelmo::color {

using Vec3 = std::array<double, 3>;

inline constexpr quint32 argbFromRgb(int red, int green, int blue) {
    return 0xFF000000u | (quint32(red & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(blue & 0xFF);
}
inline constexpr int redOf(quint32 argb) {
    return int((argb >> 16) & 0xFF);
}
inline constexpr int greenOf(quint32 argb) {
    return int((argb >> 8) & 0xFF);
}
inline constexpr int blueOf(quint32 argb) {
    return int(argb & 0xFF);
}

// An sRGB channel on the 0..255 scale as linear light, 0..100.
double linearized(double channel);
// Linear light (0..100) as an 8-bit sRGB channel, rounded and clamped.
int delinearized(double linear);
// Linear light (0..100) as an unrounded sRGB channel on the 0..255 scale.
double delinearizedExact(double linear);

quint32 argbFromLinearRgb(const Vec3& linear);
Vec3 linearRgbFromArgb(quint32 argb);

// Relative luminance Y (0..100) and perceptual lightness L* (0..100) of each other.
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(quint32 argb);
// The grey of that lightness.
quint32 argbFromLstar(double lstar);

// The angle in degrees brought into [0, 360).
double sanitizeDegrees(double degrees);

} // namespace nelmo::color
