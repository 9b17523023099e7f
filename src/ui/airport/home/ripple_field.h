#pragma once

// The home's ripples over its whole upper area, centred on the shield: two soft glows in the status
// colour, and rings that spread from the shield while protected, or three still circles while
// unprotected. A connecting home shows the glows only.
//
// An idle home must cost little: the still part (glows, still circles) is built once, as vertices (as a
// picture under the software renderer), and kept until the phase, colour, centre or size changes; the
// rings are a few thousand vertices redrawn at a modest rate (the rings are faint and slow, so the eye
// does not tell it from every frame); nothing moves while the field is hidden, and the first frame shown
// again draws the rings where they are.

#include <QColor>
#include <QElapsedTimer>
#include <QPointF>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <atomic>

class QImage;
class QPainter;

namespace nelmo {

class RippleField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The shield's centre in the item's coordinates.
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY centerChanged)
    // While true (and protected), the rings spread on their own: the first at once, the second 1.6 s
    // later, each over 3.6 s without end. Set false, both stop and go back to 0.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // The two rings' progress, 0 to 1; a ring at 0 is not drawn.
    Q_PROPERTY(double ring0 READ ring0 WRITE setRing0 NOTIFY ringsChanged)
    Q_PROPERTY(double ring1 READ ring1 WRITE setRing1 NOTIFY ringsChanged)
    // How often the field has drawn itself (frames it changed in), and how often it painted its still
    // part; for tests and benchmarks: read, never bound (they count on the render thread).
    Q_PROPERTY(int paintCount READ paintCount)
    Q_PROPERTY(int stillPaintCount READ stillPaintCount)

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
    bool running() const { return m_running; }
    void setRunning(bool running);
    double ring0() const { return m_rings[0]; }
    void setRing0(double value) { setRing(0, value); }
    double ring1() const { return m_rings[1]; }
    void setRing1(double value) { setRing(1, value); }
    int paintCount() const { return m_paintCount; }
    int stillPaintCount() const { return m_stillPaintCount; }

    // The still part (glows and still circles) at the item's size.
    void paintStill(QPainter& painter) const;

Q_SIGNALS:
    void phaseChanged();
    void colorChanged();
    void centerChanged();
    void runningChanged();
    void ringsChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void setRing(int index, double value);
    void stillChanged();
    void tick();
    // 1.1 times the larger side.
    double reach() const;
    QImage stillImage(qreal devicePixelRatio) const;

    Phase m_phase = Phase::Unprotected;
    QColor m_color;
    QPointF m_center;
    bool m_running = false;
    double m_rings[2] = {0, 0};
    QTimer m_clock;
    QElapsedTimer m_since;
    bool m_stillDirty = true;
    bool m_ringsDirty = true;
    std::atomic<int> m_paintCount = 0;
    std::atomic<int> m_stillPaintCount = 0;
};

} // namespace nelmo
