#pragma once

// The arithmetic of pull-to-refresh, kept out of QML: how far the user has pulled a list past its top,
// by dragging it (the list's overshoot) or by turning the wheel up while it is at its top, and whether
// letting go (or the wheel alone) has pulled far enough to ask for a refresh.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

namespace nelmo {

class PullRefreshGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // How far the list is pulled past its top, in pixels.
    Q_PROPERTY(qreal distance READ distance NOTIFY changed)
    // distance against the threshold, 0 to 1.
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    // Far enough: letting go now refreshes.
    Q_PROPERTY(bool armed READ armed NOTIFY changed)
    Q_PROPERTY(qreal threshold READ threshold CONSTANT)

public:
    // The pull that asks for a refresh.
    static constexpr qreal kThreshold = 72;
    // A notch of a mouse wheel (120 eighths of a degree) pulls this far, so three notches refresh.
    static constexpr qreal kPixelsPerNotch = 24;

    using QObject::QObject;

    qreal threshold() const { return kThreshold; }
    qreal distance() const { return m_distance; }
    qreal progress() const { return std::min(m_distance / kThreshold, 1.0); }
    bool armed() const { return m_distance >= kThreshold; }

    // The list is dragged `overshoot` pixels past its top (0 or less: not past it).
    Q_INVOKABLE void drag(qreal overshoot);
    // The drag ends: true when it was pulled far enough. The pull is over either way.
    Q_INVOKABLE bool release();
    // The wheel turned up while the list is at its top: a mouse wheel's angle in eighths of a degree, a
    // touchpad's pixels (preferred when given). True once the turns add up to the threshold; the pull
    // then starts again from nothing.
    Q_INVOKABLE bool wheel(int angleDeltaY, int pixelDeltaY);
    // The pull is given up (the wheel stopped short, a refresh started elsewhere).
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();

private:
    void setDistance(qreal distance);

    qreal m_distance = 0;
};

} // namespace nelmo
