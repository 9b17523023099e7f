#pragma once

// A filled star with rounded points and valleys, inscribed in a rectangle, pointing up.

#include <QPainterPath>
#include <QRectF>

namespace nelmo {

// `points` may be fractional (the loading indicator swings it between 3 and 9); the inner radius is
// 0.8 of the outer one.
QPainterPath starPath(QRectF rect, double points);

} // namespace nelmo
