#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

// Keeps the children of a list's content item in the order they are shown, top to bottom and then left
// to right. A view appends each delegate it makes to its content's children and never reorders them, and
// the accessible tree lists an item's children in that order: without this, a screen reader reads a
// moved row, or one made while scrolling up, in the wrong place. The rows of a list do not overlap and
// the view's other parts (highlight, sections) stand on their own z, so the order draws nothing different.
class ShownOrderKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The content item whose children are kept in order (a view's `contentItem`).
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)

public:
    using QObject::QObject;

    QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);

    // The children in shown order, restacked when they were not; true when anything moved.
    static bool restack(QQuickItem& content);

Q_SIGNALS:
    void contentChanged();

private:
    void followChildren();
    void scheduleRestack();

    QPointer<QQuickItem> m_content;
    bool m_scheduled = false;
};

} // namespace nelmo
