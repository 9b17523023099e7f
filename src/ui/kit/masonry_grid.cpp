/*
 * Places visible children in masonry columns and reports the resulting height as its own implicit
 * height. Changes to the grid's settings, its width, its children or their cell counts call
 * polish, so several changes before a frame share one layout pass; updatePolish then runs arrange.
 * forceLayout runs the same pass at once. The placement itself is computed by masonry::layout,
 * which asks back for content heights through a callback.
 */
#include "ui/kit/masonry_grid.h"

#include <QtQml/qqml.h>

namespace nelmo {

MasonryGridAttached::MasonryGridAttached(QObject* parent)
    : QObject(parent) {}

void MasonryGridAttached::setCrossAxisCellCount(int count) {
    if (count == m_cells.crossAxisCellCount) {
        return;
    }
    m_cells.crossAxisCellCount = count;
    Q_EMIT cellsChanged();
}

void MasonryGridAttached::setMainAxisCellCount(int count) {
    if (count == m_cells.mainAxisCellCount) {
        return;
    }
    m_cells.mainAxisCellCount = count;
    Q_EMIT cellsChanged();
}

MasonryGrid::MasonryGrid(QQuickItem* parent)
    : QQuickItem(parent) {
    // The grid paints nothing itself; only its children are drawn.
    setFlag(ItemHasContents, false);
}

MasonryGridAttached* MasonryGrid::qmlAttachedProperties(QObject* object) {
    return new MasonryGridAttached(object);
}

void MasonryGrid::setCrossAxisCount(int count) {
    if (count == m_columns) {
        return;
    }
    m_columns = count;
    Q_EMIT crossAxisCountChanged();
    polish();
}

void MasonryGrid::setMainAxisSpacing(double spacing) {
    if (spacing == m_mainSpacing) {
        return;
    }
    m_mainSpacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void MasonryGrid::setCrossAxisSpacing(double spacing) {
    if (spacing == m_crossSpacing) {
        return;
    }
    m_crossSpacing = spacing;
    Q_EMIT spacingChanged();
    polish();
}

void MasonryGrid::setMaximumHeight(double height) {
    if (height == m_maxHeight) {
        return;
    }
    m_maxHeight = height;
    Q_EMIT maximumHeightChanged();
    polish();
}

void MasonryGrid::forceLayout() {
    arrange();
}

void MasonryGrid::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void MasonryGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is left out because the layout does not read it: it is a result of the pass, limited
    // by the maximum height.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void MasonryGrid::updatePolish() {
    arrange();
}

void MasonryGrid::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    // Creates the attached object if the child has none, so that cell counts set later have a
    // signal to listen to.
    auto* attached =
        qobject_cast<MasonryGridAttached*>(qmlAttachedPropertiesObject<MasonryGrid>(child, true));
    connect(attached, &MasonryGridAttached::cellsChanged, this, &QQuickItem::polish);
}

// Hidden children are skipped in both lists, which keeps `items`, `cells` and the returned
// rectangles matched by index.
void MasonryGrid::arrange() {
    // Setting a child's size below can change its implicit height, which asks for another pass.
    if (m_arranging) {
        return;
    }
    m_arranging = true;
    QList<QQuickItem*> items;
    QList<masonry::Child> cells;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        auto* attached =
            qobject_cast<MasonryGridAttached*>(qmlAttachedPropertiesObject<MasonryGrid>(child, false));
        items.append(child);
        // A child without an attached object gets the default cell counts.
        cells.append(attached ? attached->cells() : masonry::Child{});
    }
    const auto contentHeight = [&items](int index, double width) {
        // The width must be set first, since an implicit height can depend on it, as with wrapped
        // text.
        items[index]->setWidth(width);
        return items[index]->implicitHeight();
    };
    const masonry::Layout placed =
        masonry::layout(cells, m_columns, m_mainSpacing, m_crossSpacing, width(), contentHeight, m_maxHeight);
    for (int index = 0; index < items.size(); ++index) {
        items[index]->setPosition(placed.rects[index].topLeft());
        items[index]->setSize(placed.rects[index].size());
    }
    // Only the implicit height is set, so whoever places the grid can still give it another
    // height.
    setImplicitHeight(placed.size.height());
    setClip(placed.overflow);
    // Tells QML only when the value flips, not on each pass.
    if (placed.overflow != m_overflow) {
        m_overflow = placed.overflow;
        Q_EMIT overflowChanged();
    }
    m_arranging = false;
}

} // namespace nelmo
