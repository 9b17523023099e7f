#pragma once

// How sizes follow the user's text scale. Text grows with the scale itself; icons, charts and headers
// grow half as fast (`sizeScaled`); spacing shrinks with small text but never grows (`spacingScaled`).

namespace nelmo {

inline constexpr double kMinTextScale = 0.8;
inline constexpr double kMaxTextScale = 1.4;

double clampTextScale(double scale);

// n × (1 + (s − 1) / 2).
double sizeScaled(double n, double textScale);
// n × min(1, 1 + (s − 1) / 2).
double spacingScaled(double n, double textScale);

// Height of a dashboard card spanning `rows` grid rows: rows × (80.ap + 14.mAp) − 14.mAp, at least 0.
double widgetHeight(int rows, double textScale);

} // namespace nelmo
