#pragma once

// `MasonryGrid`: lays its children out in masonry columns (masonry_layout.h). A child spans
// `MasonryGrid.crossAxisCellCount` columns (1 unless set) and is `MasonryGrid.mainAxisCellCount` cells
// tall, or as tall as its own implicit height when that is 0. The grid takes the width it is given and
// is as tall as its content, at most `maximumHeight`; taller content is clipped and `overflow` is set.

#include "ui/kit/masonry_layout.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class MasonryGridAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int crossAxisCellCount READ crossAxisCellCount WRITE setCrossAxisCellCount NOTIFY cellsChanged)
    Q_PROPERTY(int mainAxisCellCount READ mainAxisCellCount WRITE setMainAxisCellCount NOTIFY cellsChanged)

public:
    explicit MasonryGridAttached(QObject* parent);

    int crossAxisCellCount() const { return m_cells.crossAxisCellCount; }
    void setCrossAxisCellCount(int count);
    int mainAxisCellCount() const { return m_cells.mainAxisCellCount; }
    void setMainAxisCellCount(int count);
    const masonry::Child& cells() const { return m_cells; }

Q_SIGNALS:
    void cellsChanged();

private:
    masonry::Child m_cells;
};

class MasonryGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(nelmo::MasonryGridAttached)
    Q_PROPERTY(int crossAxisCount READ crossAxisCount WRITE setCrossAxisCount NOTIFY crossAxisCountChanged)
    Q_PROPERTY(double mainAxisSpacing READ mainAxisSpacing WRITE setMainAxisSpacing NOTIFY spacingChanged)
    Q_PROPERTY(double crossAxisSpacing READ crossAxisSpacing WRITE setCrossAxisSpacing NOTIFY spacingChanged)
    Q_PROPERTY(double maximumHeight READ maximumHeight WRITE setMaximumHeight NOTIFY maximumHeightChanged)
    Q_PROPERTY(bool overflow READ overflow NOTIFY overflowChanged)

public:
    explicit MasonryGrid(QQuickItem* parent = nullptr);

    static MasonryGridAttached* qmlAttachedProperties(QObject* object);

    int crossAxisCount() const { return m_columns; }
    void setCrossAxisCount(int count);
    double mainAxisSpacing() const { return m_mainSpacing; }
    void setMainAxisSpacing(double spacing);
    double crossAxisSpacing() const { return m_crossSpacing; }
    void setCrossAxisSpacing(double spacing);
    double maximumHeight() const { return m_maxHeight; }
    void setMaximumHeight(double height);
    bool overflow() const { return m_overflow; }

    // Lays the children out now rather than before the next frame.
    Q_INVOKABLE void forceLayout();

Q_SIGNALS:
    void crossAxisCountChanged();
    void spacingChanged();
    void maximumHeightChanged();
    void overflowChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem* child);
    void arrange();

    int m_columns = 1;
    double m_mainSpacing = 0;
    double m_crossSpacing = 0;
    double m_maxHeight = std::numeric_limits<double>::infinity();
    bool m_overflow = false;
    bool m_arranging = false;
};

} // namespace nelmo
