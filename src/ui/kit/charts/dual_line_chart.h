#pragma once

// The dual line chart item: upload (first) and download (second) series on one normalised frame,
// moving from the previous shape to a new one over `duration` (at once when 0).

#include "ui/kit/charts/dual_line_geometry.h"

#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class DualLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Points (Qt.point) in the owner's units; both series are cut to the shorter one.
    Q_PROPERTY(QVariantList first READ first WRITE setFirst NOTIFY seriesChanged)
    Q_PROPERTY(QVariantList second READ second WRITE setSecond NOTIFY seriesChanged)
    Q_PROPERTY(QColor firstColor MEMBER m_firstColor NOTIFY lookChanged)
    Q_PROPERTY(QColor secondColor MEMBER m_secondColor NOTIFY lookChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(bool dashed MEMBER m_dashed NOTIFY lookChanged)
    Q_PROPERTY(bool grid MEMBER m_grid NOTIFY lookChanged)
    // Share of the height the chart uses from the top, held between 0.2 and 1.
    Q_PROPERTY(double heightFactor MEMBER m_heightFactor NOTIFY lookChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit DualLineChart(QQuickItem* parent = nullptr);

    QVariantList first() const { return m_first; }
    void setFirst(const QVariantList& points);
    QVariantList second() const { return m_second; }
    void setSecond(const QVariantList& points);
    int duration() const { return m_blend.duration(); }
    void setDuration(int duration);
    double progress() const { return m_progress; }

    // What is drawn now.
    DualLineFrame frame() const;
    void paint(QPainter* painter) override;

protected:
    // New series of one frame (both series are usually given together) make one move.
    void updatePolish() override;

Q_SIGNALS:
    void seriesChanged();
    void lookChanged();
    void durationChanged();
    void progressChanged();

private:
    void moveToNewSeries();
    void setProgress(double progress);

    QVariantList m_first;
    QVariantList m_second;
    bool m_seriesGiven = false;
    NormalizedSeries m_from;
    NormalizedSeries m_to;
    QColor m_firstColor = QColor::fromRgba(0xFF3B82F6);
    QColor m_secondColor = QColor::fromRgba(0xFF10B981);
    bool m_fill = false;
    bool m_dashed = false;
    bool m_grid = false;
    double m_heightFactor = 1;
    double m_progress = 1;
    QVariantAnimation m_blend;
};

} // namespace nelmo
