#pragma once

// `GradientFill`: a linear gradient between two points or a round gradient from the item's centre to the
// edge of the circle inscribed in it, painted with QPainter so that no shader effect is needed.
// `colors` and `positions` are the stops, pairwise.

#include "ui/kit/painted_look_item.h"

#include <QGradientStops>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class GradientFill : public PaintedLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY appearanceChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY appearanceChanged)
    Q_PROPERTY(QList<double> positions READ positions WRITE setPositions NOTIFY appearanceChanged)
    // Linear only, in item pixels.
    Q_PROPERTY(QPointF start READ start WRITE setStart NOTIFY appearanceChanged)
    Q_PROPERTY(QPointF end READ end WRITE setEnd NOTIFY appearanceChanged)

public:
    enum class Kind { Linear, Radial };
    Q_ENUM(Kind)

    explicit GradientFill(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    QList<double> positions() const { return m_positions; }
    void setPositions(const QList<double>& positions);
    QPointF start() const { return m_start; }
    void setStart(const QPointF& start);
    QPointF end() const { return m_end; }
    void setEnd(const QPointF& end);

private:
    QGradientStops stops() const;

    Kind m_kind = Kind::Linear;
    QVariantList m_colors;
    QList<double> m_positions;
    QPointF m_start;
    QPointF m_end;
};

} // namespace nelmo
