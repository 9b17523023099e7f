#include "ui/settings/physical_key_input.h"

#include "common/keyboard_key.h"
#include "common/keyboard_scan_codes.h"

#include <QKeyEvent>

namespace nelmo {

namespace {

// The key's HID usage. The window's keyboard focus offers the arrow keys to the focused item first as
// copies without a scan code; those four are known by their Qt key.
std::optional<int> usageOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) {
        return hidUsageOfX11Keycode(event.nativeScanCode());
    }
    switch (event.key()) {
    case Qt::Key_Right:
        return keyboardPage | 0x4F;
    case Qt::Key_Left:
        return keyboardPage | 0x50;
    case Qt::Key_Down:
        return keyboardPage | 0x51;
    case Qt::Key_Up:
        return keyboardPage | 0x52;
    default:
        return std::nullopt;
    }
}

bool movesFocus(const QKeyEvent& event) {
    const Qt::KeyboardModifiers others = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && others == Qt::NoModifier;
}

} // namespace

PhysicalKeyInput::PhysicalKeyInput(QQuickItem* parent)
    : QQuickItem(parent) {
    setActiveFocusOnTab(true);
}

bool PhysicalKeyInput::event(QEvent* event) {
    // Taken here, a key is never claimed by a shortcut first.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QQuickItem::event(event);
}

void PhysicalKeyInput::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> usage = usageOf(*event)) {
        Q_EMIT keyPressed(*usage);
    }
    event->setAccepted(!movesFocus(*event));
}

void PhysicalKeyInput::keyReleaseEvent(QKeyEvent* event) {
    // A key held down repeats as releases and presses; it is still held.
    if (!event->isAutoRepeat()) {
        if (const std::optional<int> usage = usageOf(*event)) {
            Q_EMIT keyReleased(*usage);
        }
    }
    event->accept();
}

void PhysicalKeyInput::focusOutEvent(QFocusEvent* event) {
    Q_EMIT keyboardLost();
    QQuickItem::focusOutEvent(event);
}

} // namespace nelmo
