#pragma once

// `KeyboardFocus`: the window's keyboard focus as a keyboard user follows it, made once over the whole
// window. While the keyboard was the last to act, it tells where the focused control is (`ring`, with
// the control's own corner radius) so that a ring can be drawn around it, and scrolls a focused control
// below the fold into view. Return and Enter press the focused button as Space does, and accept a dialog
// of Qt's (a file dialog) from its one-line name field as a desktop dialog's default button does; the arrow
// keys move the focus from control to control inside a list, a grid or a scrolling page; the focused control
// is offered each of these keys first and keeps those it takes. A press of the pointer hides the ring until
// the keyboard acts again. Made anywhere in a window, it moves onto the window's content item, above
// everything the window shows.

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

namespace nelmo {

class KeyboardFocus : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY ringChanged)
    // The focused control's bounds in this item's coordinates.
    Q_PROPERTY(QRectF ring READ ring NOTIFY ringChanged)
    Q_PROPERTY(qreal ringRadius READ ringRadius NOTIFY ringChanged)

public:
    explicit KeyboardFocus(QQuickItem* parent = nullptr);
    ~KeyboardFocus() override;

    bool shown() const { return m_shown; }
    QRectF ring() const { return m_ring; }
    qreal ringRadius() const { return m_ringRadius; }
    // The control the ring is drawn around; none while no ring is shown.
    QQuickItem* ringed() const { return m_shown ? m_ringed.data() : nullptr; }

Q_SIGNALS:
    void ringChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QQuickWindow* window);
    void setKeyboardActing(bool acting);
    void focusMoved();
    void updateRing();
    bool pressFocusedButton(const QKeyEvent& event) const;
    bool acceptDialog(const QKeyEvent& event) const;
    bool moveFocus(const QKeyEvent& event) const;

    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_connections;
    bool m_keyboardActing = false;
    bool m_shown = false;
    QRectF m_ring;
    QPointer<QQuickItem> m_ringed;
    qreal m_ringRadius = 0;
};

} // namespace nelmo
