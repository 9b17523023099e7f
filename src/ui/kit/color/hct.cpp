/*
 * Converts colours to hue, chroma and tone and back. Reading is direct: CAM16 supplies hue and
 * chroma, L* the tone. The way back turns tone into luminance Y, tries exactColor() and, when that
 * reports no colour, falls back to bisectToLimit(), which keeps hue and tone and gives up the
 * requested chroma. Both searches rest on the standard viewing conditions, partly through
 * constants baked into the matrices.
 */
#include "ui/kit/color/hct.h"

#include "ui/kit/color/cam16.h"
#include "ui/kit/color/color_space.h"

#include <cmath>
#include <numbers>

// The solver works in linear RGB. First it looks for the exact colour by Newton's method on CAM16's J;
// when that colour lies outside the sRGB cube, it walks the plane of constant Y through the cube (Y fixes
// L*) and bisects between its edges for the hue, stopping at the 8-bit channel boundaries.

namespace nelmo::color {

namespace {

using Matrix3 = std::array<Vec3, 3>;

// The entries already include the white point adaptation and fl / 100 of the standard viewing
// conditions, so a change to those conditions means recomputing this matrix and its inverse below.
constexpr Matrix3 kScaledDiscountFromLinearRgb{{
    {0.001200833568784504, 0.002389694492170889, 0.0002795742885861124},
    {0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398},
    {0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076},
}};
constexpr Matrix3 kLinearRgbFromScaledDiscount{{
    {1373.2198709594231, -1100.4251190754821, -7.278681089101213},
    {-271.815969077903, 559.6580465940733, -32.46047482791194},
    {1.9622899599665666, -57.173814538844006, 308.7233197812385},
}};
constexpr Vec3 kYFromLinearRgb{0.2126, 0.7152, 0.0722};

Vec3 multiply(const Vec3& row, const Matrix3& matrix) {
    Vec3 result{};
    for (int i = 0; i < 3; ++i) {
        result[i] = row[0] * matrix[i][0] + row[1] * matrix[i][1] + row[2] * matrix[i][2];
    }
    return result;
}

double sanitizeRadians(double angle) {
    // Adding four full turns first makes the small negative angles used here positive, as fmod
    // would keep their sign: -π/2 becomes 3π/2.
    return std::fmod(angle + 8.0 * std::numbers::pi, 2.0 * std::numbers::pi);
}

double chromaticAdaptation(double component) {
    const double factor = std::pow(std::abs(component), 0.42);
    return (component < 0 ? -1.0 : component > 0 ? 1.0 : 0.0) * 400.0 * factor / (factor + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
    const double magnitude = std::abs(adapted);
    // The forward curve stays below 400 in magnitude. For a larger input the quotient turns
    // negative, and max() keeps pow() from a negative base.
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return (adapted < 0 ? -1.0 : adapted > 0 ? 1.0 : 0.0) * std::pow(base, 1.0 / 0.42);
}

// CAM16 hue angle (radians) of a linear RGB colour.
double hueOf(const Vec3& linear) {
    const Vec3 discounted = multiply(linear, kScaledDiscountFromLinearRgb);
    const double r = chromaticAdaptation(discounted[0]);
    const double g = chromaticAdaptation(discounted[1]);
    const double b = chromaticAdaptation(discounted[2]);
    return std::atan2((r + g - 2.0 * b) / 9.0, (11.0 * r - 12.0 * g + b) / 11.0);
}

// Whether b lies on the way from a to c going counter-clockwise.
bool inCyclicOrder(double a, double b, double c) {
    // Works across the zero angle: with a = 350°, b = 10° and c = 20° it compares 20° with 30°.
    // When a equals c the result is false for every b.
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

Vec3 lerpPoint(const Vec3& from, double t, const Vec3& to) {
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t,
            from[2] + (to[2] - from[2]) * t};
}

Vec3 pointWithCoordinate(const Vec3& from, double coordinate, const Vec3& to, int axis) {
    // The two points must differ on this axis, or the division is by zero; bisectToLimit() skips
    // such axes.
    return lerpPoint(from, (coordinate - from[axis]) / (to[axis] - from[axis]), to);
}

bool inCube(double x) {
    return 0.0 <= x && x <= 100.0;
}

// The n-th of the twelve points where the plane of luminance y crosses the edges of the RGB cube; the
// first coordinate is -1 when that edge does not reach the plane.
Vec3 edgeCrossing(double y, int n) {
    const auto [kR, kG, kB] = kYFromLinearRgb;
    // Each group of four edges runs along one axis, red, then green, then blue, with the other two
    // channels fixed at 0 or 100. For y = 50, edge 0 would need red at about 235 and is rejected,
    // while edge 4 gives (0, 69.9, 0).
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    Vec3 point{};
    if (n < 4) {
        point = {(y - coordA * kG - coordB * kB) / kR, coordA, coordB};
        return inCube(point[0]) ? point : Vec3{-1, -1, -1};
    }
    if (n < 8) {
        point = {coordB, (y - coordB * kR - coordA * kB) / kG, coordA};
        return inCube(point[1]) ? point : Vec3{-1, -1, -1};
    }
    point = {coordA, coordB, (y - coordA * kR - coordB * kG) / kB};
    return inCube(point[2]) ? point : Vec3{-1, -1, -1};
}

// The two crossings that enclose the target hue.
std::array<Vec3, 2> enclosingSegment(double y, double targetHue) {
    Vec3 left{-1, -1, -1};
    Vec3 right = left;
    double leftHue = 0;
    double rightHue = 0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = edgeCrossing(y, n);
        if (mid[0] < 0) {
            continue;
        }
        const double midHue = hueOf(mid);
        if (!initialized) {
            // The first crossing serves as both ends, which stands for the full circle of hues.
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        // While both ends coincide inCyclicOrder() is false for any hue, so `uncut` lets the
        // second crossing through. Later ones count only if they fall inside the current arc, and
        // the half holding the target hue is kept.
        if (uncut || inCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// Narrows the segment one axis at a time. It needs a Y strictly between 0 and 100, so that the
// plane really cuts the cube; argbFromHct() sees to that by handling extreme tones first.
Vec3 bisectToLimit(double y, double targetHue) {
    auto [left, right] = enclosingSegment(y, targetHue);
    double leftHue = hueOf(left);
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis]) {
            continue;
        }
        int leftPlane = 0;
        int rightPlane = 0;
        if (left[axis] < right[axis]) {
            // Plane k is the boundary between channel values k and k + 1, at k + 0.5. Rounding
            // outwards encloses the segment: ends at 10.2 and 20.8 give planes 9 and 21.
            leftPlane = int(std::floor(delinearizedExact(left[axis]) - 0.5));
            rightPlane = int(std::ceil(delinearizedExact(right[axis]) - 0.5));
        } else {
            leftPlane = int(std::ceil(delinearizedExact(left[axis]) - 0.5));
            rightPlane = int(std::floor(delinearizedExact(right[axis]) - 0.5));
        }
        // The planes are at most 256 apart, from -1 to 255, so eight halvings bring them next to
        // each other.
        for (int i = 0; i < 8 && std::abs(rightPlane - leftPlane) > 1; ++i) {
            const int midPlane = int(std::floor((leftPlane + rightPlane) / 2.0));
            const Vec3 mid = pointWithCoordinate(left, linearized(midPlane + 0.5), right, axis);
            const double midHue = hueOf(mid);
            if (inCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightPlane = midPlane;
            } else {
                left = mid;
                // Only the left hue is carried along, since the test measures angles from the left
                // end.
                leftHue = midHue;
                leftPlane = midPlane;
            }
        }
    }
    // On each axis the ends now lie between neighbouring boundaries, so the midpoint is close
    // enough for 8-bit output.
    return lerpPoint(left, 0.5, right);
}

// The exact colour, or none (0) when it lies outside the sRGB cube.
quint32 exactColor(double hueRadians, double chroma, double y) {
    const ViewingConditions& vc = ViewingConditions::standard();
    // A starting guess for J: about 47 for the Y of 18.42 that belongs to tone 50.
    double j = std::sqrt(y) * 11.0;
    const double tInnerCoefficient = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        // Reverses the last step of Cam16::fromArgb(); the zero test avoids dividing by a zero J.
        const double alpha = chroma == 0 || j == 0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoefficient, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        // The length of the (a, b) vector, found by solving the forward formula for t along the
        // given hue.
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
        const double a = gamma * hueCos;
        const double b = gamma * hueSin;
        // Solves the forward sums for p2, a and b back into the three compressed cone responses.
        const Vec3 adapted{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                           (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                           (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
        const Vec3 scaled{inverseChromaticAdaptation(adapted[0]), inverseChromaticAdaptation(adapted[1]),
                          inverseChromaticAdaptation(adapted[2])};
        const Vec3 linear = multiply(scaled, kLinearRgbFromScaledDiscount);
        if (linear[0] < 0 || linear[1] < 0 || linear[2] < 0) {
            return 0;
        }
        const double fnj =
            kYFromLinearRgb[0] * linear[0] + kYFromLinearRgb[1] * linear[1] + kYFromLinearRgb[2] * linear[2];
        if (fnj <= 0) {
            return 0;
        }
        // The fifth round is accepted without meeting the tolerance. Channels may exceed 100 by
        // 0.01 to allow for rounding error; delinearized() clamps them to 255.
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01) {
                return 0;
            }
            return argbFromLinearRgb(linear);
        }
        // Newton's step, with J approximated as proportional to the square root of Y.
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return 0;
}

} // namespace

Hct Hct::fromArgb(quint32 argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    return {cam.hue, cam.chroma, lstarFromArgb(argb)};
}

quint32 argbFromHct(double hue, double chroma, double tone) {
    // Almost no chroma, or a tone at black or white, leaves just a grey, for which hue does not
    // matter.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        return argbFromLstar(tone);
    }
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * std::numbers::pi;
    const double y = yFromLstar(tone);
    if (const quint32 exact = exactColor(hueRadians, chroma, y)) {
        return exact;
    }
    // Chroma is not passed on: the result lies on the surface of the cube, at about the strongest
    // chroma sRGB reaches for this hue and tone.
    return argbFromLinearRgb(bisectToLimit(y, hueRadians));
}

} // namespace nelmo::color
