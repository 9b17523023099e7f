/*
 * Turns the back keys and back-button clicks that reach one item into a single signal. The
 * attached object is a child of the item and its event filter, so it sees the item's events before
 * the item's own handlers do. The enabled flag gates both the filter and the mouse buttons the
 * item accepts, and setEnabled changes the two together.
 */
#include "ui/kit/back_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace nelmo {

BackKeysAttached::BackKeysAttached(QObject* parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem*>(parent)) {
    // On an object that is not a QQuickItem no filter is installed, so no event leads to a signal.
    if (m_item) {
        m_item->installEventFilter(this);
        acceptBackButton();
    }
}

void BackKeysAttached::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    acceptBackButton();
    Q_EMIT enabledChanged();
}

bool BackKeysAttached::isBackKey(const QKeyEvent& event) {
    // The keypad flag is dropped so that Alt+Left from the numeric pad still compares equal to Alt
    // alone.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return ((event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_Left && modifiers == Qt::AltModifier);
}

// The item is offered the mouse's back button only while it takes it, so that it never hides the button
// from an item below it.
void BackKeysAttached::acceptBackButton() {
    if (m_item) {
        const Qt::MouseButtons others = m_item->acceptedMouseButtons() & ~Qt::BackButton;
        m_item->setAcceptedMouseButtons(m_enabled ? others | Qt::BackButton : others);
    }
}

bool BackKeysAttached::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_item || !m_enabled) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isBackKey(static_cast<const QKeyEvent&>(*event))) {
            return false;
        }
        event->accept();
        Q_EMIT back();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(*event).button() != Qt::BackButton) {
            return false;
        }
        // The press is accepted without a signal, because Qt Quick sends the release to the item
        // that accepted the press.
        event->accept();
        // As a button does: on the release.
        if (event->type() == QEvent::MouseButtonRelease) {
            Q_EMIT back();
        }
        return true;
    default:
        return false;
    }
}

} // namespace nelmo
