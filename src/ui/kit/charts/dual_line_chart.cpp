/*
 * Animates between two normalised shapes of a pair of series and paints the blend. Setting a
 * series only stores it and asks for a polish; the polish step normalises both together, makes the
 * old target the new start, and runs the blend or jumps to its end. Each progress change asks for
 * a repaint, which builds its frame from the two stored shapes.
 */
#include "ui/kit/charts/dual_line_chart.h"

#include <QPainter>

namespace nelmo {

DualLineChart::DualLineChart(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    m_blend.setStartValue(0.0);
    m_blend.setEndValue(1.0);
    m_blend.setDuration(0);
    connect(&m_blend, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    // The look properties are written straight to their members, with no setter to ask for a
    // repaint, so their shared signal does it.
    connect(this, &DualLineChart::lookChanged, this, [this] { update(); });
}

void DualLineChart::setFirst(const QVariantList& points) {
    m_first = points;
    m_seriesGiven = true;
    Q_EMIT seriesChanged();
    polish();
}

void DualLineChart::setSecond(const QVariantList& points) {
    m_second = points;
    m_seriesGiven = true;
    Q_EMIT seriesChanged();
    polish();
}

void DualLineChart::updatePolish() {
    // The flag keeps a polish requested for another reason from restarting the blend.
    if (m_seriesGiven) {
        m_seriesGiven = false;
        moveToNewSeries();
    }
}

void DualLineChart::setDuration(int duration) {
    if (duration == m_blend.duration()) {
        return;
    }
    m_blend.setDuration(duration);
    Q_EMIT durationChanged();
}

void DualLineChart::moveToNewSeries() {
    const auto points = [](const QVariantList& list) {
        QList<QPointF> points;
        points.reserve(list.size());
        for (const QVariant& point : list) {
            points.append(point.toPointF());
        }
        return points;
    };
    // The start is the last target, not the shape on the screen, so a change during a blend starts
    // from where that blend was heading.
    m_from = m_to;
    m_to = normalizeSeries(points(m_first), points(m_second));
    // The old blend is stopped before the progress is reset, so none of its ticks can follow.
    m_blend.stop();
    if (m_blend.duration() > 0) {
        setProgress(0);
        m_blend.start();
    } else {
        setProgress(1);
    }
}

void DualLineChart::setProgress(double progress) {
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

DualLineFrame DualLineChart::frame() const {
    DualLineFrame frame;
    frame.first = lerpSeries(m_from.first, m_to.first, m_progress);
    frame.second = lerpSeries(m_from.second, m_to.second, m_progress);
    frame.firstColor = m_firstColor;
    frame.secondColor = m_secondColor;
    frame.fill = m_fill;
    frame.dashed = m_dashed;
    frame.grid = m_grid;
    frame.heightFactor = m_heightFactor;
    return frame;
}

void DualLineChart::paint(QPainter* painter) {
    paintDualLineFrame(*painter, size(), frame());
}

} // namespace nelmo
