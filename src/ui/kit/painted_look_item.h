#pragma once

// The base of kit items painted with QPainter whose properties are their look: setting one that differs
// notifies `appearanceChanged` and repaints.

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PaintedLookItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickPaintedItem::QQuickPaintedItem;

Q_SIGNALS:
    void appearanceChanged();

protected:
    template <class T>
    void change(T& member, const T& value) {
        if (member == value) {
            return;
        }
        member = value;
        Q_EMIT appearanceChanged();
        update();
    }
};

} // namespace nelmo
