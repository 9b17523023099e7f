#pragma once

// Finding and tapping the items of a Qt Quick window in tests.

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace nelmo::test {

// The first item under `item` (itself included) with the object name; a list's rows belong to no object
// of the page, so the shown items are searched, not the object tree.
inline QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first visible item under `item` (itself included) of the class or of one derived from it.
inline QQuickItem* itemOfClass(QQuickItem* item, const char* className) {
    if (item->isVisible() && item->inherits(className)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemOfClass(child, className)) {
            return found;
        }
    }
    return nullptr;
}

inline QString accessibleNameOf(QQuickItem* item) {
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The first visible item under `item` whose accessible name is `name`.
inline QQuickItem* accessibleNamed(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) {
        return nullptr;
    }
    if (accessibleNameOf(item) == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = accessibleNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A click with the left button in the middle of the item.
inline void tapOn(QQuickItem* item) {
    QVERIFY(item);
    QTest::mouseClick(item->window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace nelmo::test
