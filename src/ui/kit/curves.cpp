/*
 * Evaluates a curve given as two control points and an end point, starting from (0, 0); a list not
 * of six numbers leaves progress unchanged.
 */
#include "ui/kit/curves.h"

#include <QEasingCurve>
#include <QPointF>

namespace nelmo {

double Curves::valueAt(const QList<qreal>& curve, double progress) {
    if (curve.size() != 6) {
        return progress;
    }
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(curve[0], curve[1]), QPointF(curve[2], curve[3]),
                                 QPointF(curve[4], curve[5]));
    return easing.valueForProgress(progress);
}

} // namespace nelmo
