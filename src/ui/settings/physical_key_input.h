#pragma once

// A focusable item that tells which physical keys go down and up on it, as USB HID usages read from the
// key events' native scan codes (X11 and Wayland keycodes, the kernel's codes + 8), and keeps every key
// event to itself, so no shortcut of the application fires while it has the keyboard. A key the table
// does not know is passed over. Tab and Shift+Tab still move the focus on after being told, so the
// buttons beside it stay in reach of the keyboard.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PhysicalKeyInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PhysicalKeyInput(QQuickItem* parent = nullptr);

Q_SIGNALS:
    // A key went down, or repeats while held.
    void keyPressed(int hidUsage);
    void keyReleased(int hidUsage);
    // The keyboard went elsewhere: the keys held are no longer seen.
    void keyboardLost();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace nelmo
