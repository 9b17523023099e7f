/*
 * Exposes a star to QML as a painted item with two properties. Each has a change signal, so
 * bindings follow it, and the point count is free to be animated through fractions.
 */
#pragma once

// A filled, rounded star (the circular loading indicator turns one).

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class StarShape : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // May be fractional.
    Q_PROPERTY(double points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit StarShape(QQuickItem* parent = nullptr);

    double points() const { return m_points; }
    void setPoints(double points);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pointsChanged();
    void colorChanged();

private:
    double m_points = 5;
    // Starts as an invalid QColor, so the user of the item is expected to set it.
    QColor m_color;
};

} // namespace nelmo
