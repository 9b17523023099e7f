#pragma once

// The named easing curves of the kit's motion (singleton `Curves`), as cubic Béziers: each property is
// the control-point list an animation takes (`easing.type: Easing.BezierSpline; easing.bezierCurve:
// Curves.easeOut`), and `valueAt` maps a progress through one for values that follow another animation.

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<qreal> ease READ ease CONSTANT)
    Q_PROPERTY(QList<qreal> easeIn READ easeIn CONSTANT)
    Q_PROPERTY(QList<qreal> easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QList<qreal> easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QList<qreal> easeOutCubic READ easeOutCubic CONSTANT)
    Q_PROPERTY(QList<qreal> easeInCubic READ easeInCubic CONSTANT)
    // Also the "legacy" curve.
    Q_PROPERTY(QList<qreal> fastOutSlowIn READ fastOutSlowIn CONSTANT)
    Q_PROPERTY(QList<qreal> legacyDecelerate READ legacyDecelerate CONSTANT)
    Q_PROPERTY(QList<qreal> standardDecelerate READ standardDecelerate CONSTANT)
    Q_PROPERTY(QList<qreal> easeOutBack READ easeOutBack CONSTANT)
    Q_PROPERTY(QList<qreal> easeInBack READ easeInBack CONSTANT)

public:
    using QObject::QObject;

    static QList<qreal> ease() { return {0.25, 0.1, 0.25, 1, 1, 1}; }
    static QList<qreal> easeIn() { return {0.42, 0, 1, 1, 1, 1}; }
    static QList<qreal> easeOut() { return {0, 0, 0.58, 1, 1, 1}; }
    static QList<qreal> easeInOut() { return {0.42, 0, 0.58, 1, 1, 1}; }
    static QList<qreal> easeOutCubic() { return {0.215, 0.61, 0.355, 1, 1, 1}; }
    static QList<qreal> easeInCubic() { return {0.55, 0.055, 0.675, 0.19, 1, 1}; }
    static QList<qreal> fastOutSlowIn() { return {0.4, 0, 0.2, 1, 1, 1}; }
    static QList<qreal> legacyDecelerate() { return {0, 0, 0.2, 1, 1, 1}; }
    static QList<qreal> standardDecelerate() { return {0, 0, 0, 1, 1, 1}; }
    static QList<qreal> easeOutBack() { return {0.175, 0.885, 0.32, 1.275, 1, 1}; }
    static QList<qreal> easeInBack() { return {0.6, -0.28, 0.735, 0.045, 1, 1}; }

    // The curve's value at a progress from 0 to 1.
    Q_INVOKABLE static double valueAt(const QList<qreal>& curve, double progress);
};

} // namespace nelmo
