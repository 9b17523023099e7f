#pragma once

// The keyboard focus ring's two tones. A ring in the seed's own colour vanishes around a button filled
// with it and stands at 2.5:1 on white, so the ring is a dark shade of the seed, lined with white on both
// sides: on light surfaces the inner lining reads as a gap and the dark ring carries the contrast, on
// dark surfaces and around dark controls the white linings do.

#include <QColor>

namespace nelmo::color {

// The contrast a ring needs against what lies next to it (non-text contrast).
inline constexpr double kRingContrast = 3;

struct FocusRingColors {
    QColor ring;
    QColor gap;
};

// The contrast ratio of two opaque colours by their relative luminance: 1 (the same) to 21 (black and
// white); the order of the two does not matter.
double contrastRatio(const QColor& first, const QColor& second);

// The ring for a scheme made from `seed`: the seed moved toward black in steps until it stands 9:1 on
// the white band. The band stands kRingContrast apart from any colour of relative luminance up to 0.3,
// and a ring that dark stands kRingContrast apart from any colour from 0.3 up: whatever a surface or a
// filled control is, one of the two tones marks it.
FocusRingColors focusRingColors(const QColor& seed);

} // namespace nelmo::color
