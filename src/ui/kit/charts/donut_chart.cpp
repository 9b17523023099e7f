/*
 * Draws the ring and animates it between two sets of slices. A new value list keeps the old slices
 * as the start, resets the progress and starts the animation; each tick stores the progress and
 * asks for a repaint, and painting works out the geometry afresh from both sets. A change of
 * colour or width only repaints.
 */
#include "ui/kit/charts/donut_chart.h"

#include <QPainter>
#include <numbers>

namespace nelmo {

DonutChart::DonutChart(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    m_blend.setStartValue(0.0);
    m_blend.setEndValue(1.0);
    m_blend.setDuration(300);
    connect(&m_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        Q_EMIT progressChanged();
        update();
    });
}

// The old slices are taken before m_values is replaced, because slices() reads it. The first list
// finds an empty predecessor of another length, so it is drawn in full at once.
void DonutChart::setValues(const QVariantList& values) {
    // Every new list blends from the one before, as a new set of figures does.
    m_previous = slices();
    m_values = values;
    Q_EMIT valuesChanged();
    m_blend.stop();
    m_progress = 0;
    Q_EMIT progressChanged();
    m_blend.start();
}

void DonutChart::setColors(const QVariantList& colors) {
    if (colors == m_colors) {
        return;
    }
    m_colors = colors;
    Q_EMIT colorsChanged();
    update();
}

void DonutChart::setStrokeWidth(double width) {
    if (width == m_strokeWidth) {
        return;
    }
    m_strokeWidth = width;
    Q_EMIT strokeWidthChanged();
    update();
}

QList<DonutSlice> DonutChart::slices() const {
    QList<DonutSlice> slices;
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        // Past the end of the colours, value(i) gives an invalid colour instead of reading out of
        // range.
        slices.append(DonutSlice::ofValue(m_values[i].toDouble(), m_colors.value(i).value<QColor>()));
    }
    return slices;
}

DonutGeometry DonutChart::geometry() const {
    return donutGeometry(blendDonutSlices(m_previous, slices(), m_progress), size(), m_strokeWidth);
}

void DonutChart::paint(QPainter* painter) {
    const DonutGeometry ring = geometry();
    painter->setRenderHint(QPainter::Antialiasing);
    const double radius = ring.diameter / 2;
    const QRectF circle(ring.center.x() - radius, ring.center.y() - radius, ring.diameter, ring.diameter);
    // QPainter counts sixteenths of a degree, counter-clockwise.
    const auto sixteenths = [](double radians) {
        // A start of -pi/2, the top of the ring, gives 90 * 16 = 1440.
        return int(std::lround(-radians * 180 / std::numbers::pi * 16));
    };
    for (const DonutArc& arc : ring.arcs) {
        // Round caps reach half a stroke past each end of an arc; the gap in the geometry leaves
        // room for two of them.
        painter->setPen(QPen(arc.color, ring.strokeWidth, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(circle, sixteenths(arc.start), sixteenths(arc.sweep));
    }
}

} // namespace nelmo
