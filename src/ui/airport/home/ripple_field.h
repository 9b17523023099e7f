#pragma once

// The home's ripples over its whole upper area, centred on the shield: two soft glows in the status
// colour, and rings that spread from the shield while protected, or three still circles while
// unprotected. A connecting home shows the glows only. It draws only when something it shows changed;
// the ring values move only while the view's animations run.

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <atomic>

namespace nelmo {

class RippleField : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The shield's centre in the item's coordinates.
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY centerChanged)
    // The two rings' progress, 0 to 1; a ring at 0 is not drawn.
    Q_PROPERTY(double ring0 READ ring0 WRITE setRing0 NOTIFY ringsChanged)
    Q_PROPERTY(double ring1 READ ring1 WRITE setRing1 NOTIFY ringsChanged)
    // How often the field has drawn itself, for tests and benchmarks; read, never bound (it counts on the
    // render thread).
    Q_PROPERTY(int paintCount READ paintCount)

public:
    enum class Phase { Unprotected, Connecting, Protected };
    Q_ENUM(Phase)

    explicit RippleField(QQuickItem* parent = nullptr);

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QPointF center() const { return m_center; }
    void setCenter(const QPointF& center);
    double ring0() const { return m_rings[0]; }
    void setRing0(double value) { setRing(0, value); }
    double ring1() const { return m_rings[1]; }
    void setRing1(double value) { setRing(1, value); }
    int paintCount() const { return m_paintCount; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void phaseChanged();
    void colorChanged();
    void centerChanged();
    void ringsChanged();

private:
    void setRing(int index, double value);
    // 1.1 times the larger side.
    double reach() const;

    Phase m_phase = Phase::Unprotected;
    QColor m_color;
    QPointF m_center;
    double m_rings[2] = {0, 0};
    std::atomic<int> m_paintCount = 0;
};

} // namespace nelmo
