#pragma once

// The fill of a tile in a rounded card: the first tile follows the card's rounded top corners, the last
// its bottom ones, and the tiles between are square, so a selected or pressed tile never pokes out of
// its card.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct TileCorners {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    bool operator==(const TileCorners&) const = default;
};

// 18 on both top corners of the first tile, on both bottom corners of the last, 0 elsewhere.
TileCorners tileCornersFor(bool first, bool last);

class TileShape : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(bool first READ first WRITE setFirst NOTIFY shapeChanged)
    Q_PROPERTY(bool last READ last WRITE setLast NOTIFY shapeChanged)

public:
    explicit TileShape(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool first() const { return m_first; }
    void setFirst(bool first);
    bool last() const { return m_last; }
    void setLast(bool last);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    QColor m_color = Qt::transparent;
    bool m_first = false;
    bool m_last = false;
};

} // namespace nelmo
