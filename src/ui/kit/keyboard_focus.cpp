#include "ui/kit/keyboard_focus.h"

#include "ui/kit/button_actions.h"
#include "ui/kit/focus_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <optional>

namespace nelmo {

namespace {

// Text fields show their own focus with their caret and outline and take every key themselves.
bool isTextInput(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

// Gives the focused control the key first: a control with keys of its own (a list, a menu entry, a
// segmented bar) keeps them. True when it took the key.
bool takenByFocused(QQuickItem& focused, const QKeyEvent& event) {
    QKeyEvent offered(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat());
    offered.accept();
    QCoreApplication::sendEvent(&focused, &offered);
    return offered.isAccepted();
}

// A control a user reaches by Tab or presses: containers and dialogs that hold the focus for their
// contents get no ring.
bool takesRing(const QQuickItem& item) {
    return !isTextInput(item) && (item.activeFocusOnTab() || item.inherits("QQuickAbstractButton"));
}

qreal cornerRadiusOf(const QQuickItem& item) {
    bool read = false;
    const qreal own = item.property("radius").toReal(&read);
    if (read) {
        return own;
    }
    const auto* background = item.property("background").value<QQuickItem*>();
    return background ? background->property("radius").toReal() : 0;
}

// The dialog of Qt's (`T.Dialog`) that `item` is shown in, if any: its popup item's owner.
QObject* dialogHolding(const QQuickItem& item) {
    for (const QQuickItem* ancestor = &item; ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->inherits("QQuickPopupItem")) {
            QObject* popup = ancestor->parent();
            return popup && popup->inherits("QQuickDialog") ? popup : nullptr;
        }
    }
    return nullptr;
}

std::optional<FocusStep> stepOf(int key) {
    switch (key) {
    case Qt::Key_Up:
        return FocusStep::up;
    case Qt::Key_Down:
        return FocusStep::down;
    case Qt::Key_Left:
        return FocusStep::left;
    case Qt::Key_Right:
        return FocusStep::right;
    default:
        return std::nullopt;
    }
}

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// Moves a scrolling view one step in the direction so that rows not made yet are made; false at its end.
bool scrollOneStep(QQuickItem& view, FocusStep step, qreal distance) {
    const bool vertical = step == FocusStep::up || step == FocusStep::down;
    const char* offsetName = vertical ? "contentY" : "contentX";
    const qreal origin = view.property(vertical ? "originY" : "originX").toReal();
    const qreal extent = view.property(vertical ? "contentHeight" : "contentWidth").toReal();
    const qreal shown = vertical ? view.height() : view.width();
    const qreal offset = view.property(offsetName).toReal();
    const bool forward = step == FocusStep::down || step == FocusStep::right;
    const qreal next = forward ? std::min(offset + distance, origin + std::max<qreal>(0, extent - shown))
                               : std::max(offset - distance, origin);
    if (qFuzzyCompare(next + 1, offset + 1)) {
        return false;
    }
    view.setProperty(offsetName, next);
    if (view.metaObject()->indexOfMethod("forceLayout()") >= 0) {
        QMetaObject::invokeMethod(&view, "forceLayout");
    }
    return true;
}

} // namespace

KeyboardFocus::KeyboardFocus(QQuickItem* parent)
    : QQuickItem(parent) {
    // Neither it nor what it draws takes the pointer: above the popups' layer it would otherwise be the
    // topmost item under the pointer, and Qt's overlay drops a wheel turned over an item outside the top
    // modal popup, so no dialog or sheet would scroll. A disabled item is no pointer target.
    setEnabled(false);
}

KeyboardFocus::~KeyboardFocus() {
    follow(nullptr);
}

void KeyboardFocus::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        follow(value.window);
    }
}

void KeyboardFocus::follow(QQuickWindow* window) {
    if (m_window == window) {
        return;
    }
    for (const QMetaObject::Connection& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    if (m_window) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    m_window = window;
    if (m_window) {
        // Above every page, dialog and sheet: on the window's content, over the popups' layer. Moved once
        // the scene change is over.
        if (parentItem() != m_window->contentItem()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window) {
                        setParentItem(m_window->contentItem());
                    }
                },
                Qt::QueuedConnection);
        }
        // On the application, which sees the window's events before the window's own filters do: the
        // popups' layer takes a press for a shown tool tip there and never passes it on.
        QCoreApplication::instance()->installEventFilter(this);
        m_connections << connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                                 &KeyboardFocus::focusMoved)
                      << connect(m_window, &QQuickWindow::afterAnimating, this, [this] {
                             if (m_shown) {
                                 updateRing();
                             }
                         });
    }
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboardActing(false);
        return false;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!isModifier(key.key())) {
            setKeyboardActing(true);
        }
        return pressFocusedButton(key) || acceptDialog(key) || moveFocus(key);
    }
    default:
        return false;
    }
}

void KeyboardFocus::setKeyboardActing(bool acting) {
    if (m_keyboardActing != acting) {
        m_keyboardActing = acting;
        updateRing();
    }
}

void KeyboardFocus::focusMoved() {
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (focused && m_keyboardActing && takesRing(*focused)) {
        bringIntoView(*focused);
    }
    updateRing();
}

void KeyboardFocus::updateRing() {
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    const bool shown = focused && m_keyboardActing && focused->isVisible() && takesRing(*focused);
    const QRectF ring = shown ? mapRectFromScene(focused->mapRectToScene(focused->boundingRect())) : QRectF();
    const qreal radius = shown ? cornerRadiusOf(*focused) : 0;
    m_ringed = shown ? focused : nullptr;
    if (shown != m_shown || ring != m_ring || radius != m_ringRadius) {
        m_shown = shown;
        m_ring = ring;
        m_ringRadius = radius;
        Q_EMIT ringChanged();
    }
}

bool KeyboardFocus::pressFocusedButton(const QKeyEvent& event) const {
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) ||
        event.modifiers() & ~Qt::KeypadModifier || !focused || !focused->inherits("QQuickAbstractButton") ||
        takenByFocused(*focused, event)) {
        return false;
    }
    // The button's own press and release of Space: it shows pressed and clicks as from Space.
    pressAsSpace(*focused, event.isAutoRepeat());
    return true;
}

bool KeyboardFocus::acceptDialog(const QKeyEvent& event) const {
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) ||
        event.modifiers() & ~Qt::KeypadModifier || !focused || !focused->inherits("QQuickTextInput")) {
        return false;
    }
    QObject* dialog = dialogHolding(*focused);
    // The field has its say first (it reports its text accepted and finished).
    if (!dialog || takenByFocused(*focused, event)) {
        return false;
    }
    // Nothing to accept without a name.
    if (!focused->property("text").toString().isEmpty() && focused->property("acceptableInput").toBool()) {
        QMetaObject::invokeMethod(dialog, "accept");
    }
    return true;
}

bool KeyboardFocus::moveFocus(const QKeyEvent& event) const {
    const std::optional<FocusStep> step = stepOf(event.key());
    QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (!step || event.modifiers() & ~Qt::KeypadModifier || !focused || !takesRing(*focused)) {
        return false;
    }
    // Outside a scrolling view the key goes its usual way, once.
    QQuickItem* view = enclosingFlickable(*focused);
    if (!view) {
        return false;
    }
    if (takenByFocused(*focused, event)) {
        return true;
    }
    QQuickItem* next = controlInDirection(*view, *focused, *step);
    // Rows past the view's end are made as it scrolls: one step, then a second look.
    const qreal distance =
        (*step == FocusStep::up || *step == FocusStep::down) ? focused->height() : focused->width();
    if (!next && scrollOneStep(*view, *step, distance)) {
        next = controlInDirection(*view, *focused, *step);
    }
    if (next) {
        next->forceActiveFocus(Qt::TabFocusReason);
    }
    return true;
}

} // namespace nelmo
