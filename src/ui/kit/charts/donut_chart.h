#pragma once

// The donut chart item: a ring of coloured arcs, one per value, that blends from the previous values
// to new ones over 300 ms on a logarithmic scale. It has no size of its own: the owner gives it one.

#include "ui/kit/charts/donut_geometry.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class DonutChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Numbers; each list given starts a blend from the previous one.
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    // Colours (or colour names), one per value.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    // 10 scaled as a size (Theme.measure.ap(10)) on the screens.
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    // How far the blend from the previous values has come, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit DonutChart(QQuickItem* parent = nullptr);

    QVariantList values() const { return m_values; }
    void setValues(const QVariantList& values);
    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    double progress() const { return m_progress; }

    // The arcs as drawn now.
    DonutGeometry geometry() const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void valuesChanged();
    void colorsChanged();
    void strokeWidthChanged();
    void progressChanged();

private:
    QList<DonutSlice> slices() const;

    QVariantList m_values;
    QVariantList m_colors;
    QList<DonutSlice> m_previous;
    double m_strokeWidth = 10;
    double m_progress = 1;
    QVariantAnimation m_blend;
};

} // namespace nelmo
