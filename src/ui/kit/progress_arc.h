#pragma once

// `ProgressArc`: a circular track with an arc over it, drawn with round ends inside the item's square;
// the spinner of the loading dialog turns and stretches it.

#include "ui/kit/painted_look_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class ProgressArc : public PaintedLookItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY appearanceChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY appearanceChanged)
    // Degrees clockwise from twelve o'clock.
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY appearanceChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY appearanceChanged)

public:
    explicit ProgressArc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor& color);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double angle);
    double spanAngle() const { return m_spanAngle; }
    void setSpanAngle(double angle);

private:
    QColor m_color;
    QColor m_trackColor = Qt::transparent;
    double m_strokeWidth = 4;
    double m_startAngle = 0;
    double m_spanAngle = 90;
};

} // namespace nelmo
