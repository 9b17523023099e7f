#pragma once

// What a screen reader's Press and Toggle do on a button: what the button's own Space key does. Qt 6.4
// offers Press on every button of Qt Quick's templates but carries it out on none, and its Toggle sets
// `checked` behind the button's back (no `toggled`, no `clicked`, a binding broken). Once installed,
// every button that enters the accessible tree presses, and a checkable one toggles, through its own key
// handling: `pressed`, `released`, the next check state, `toggled` and `clicked`, in Qt's order, and
// nothing while it is disabled. A button's QML therefore handles `onClicked` only, never
// `Accessible.onPressAction`, which would run beside it.

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace nelmo {

// A press and release of Space on `button`, as a keyboard gives it.
void pressAsSpace(QQuickItem& button, bool autoRepeat = false);

// One button's accessible actions, carried out as its own Space.
class ButtonActions final : public QObject {
    Q_OBJECT

public:
    // Installs them for the process, before the first window shows; repeated calls are harmless.
    static void install();

    ButtonActions(QQuickItem& button, QObject& attachment);

private Q_SLOTS:
    void press();
    // Toggle is offered while the button is checkable (Qt lists each action that has a receiver).
    void followCheckable();

private:
    QQuickItem& m_button;
    QPointer<QObject> m_attachment;
};

} // namespace nelmo
