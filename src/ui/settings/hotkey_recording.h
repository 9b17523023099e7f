#pragma once

// The hotkey recorder's state: the record of one action, overwritten at every key pressed while the
// recorder is open. A key event names only its own key, so the keys held are tracked here (a press adds,
// a release takes away, losing the keyboard forgets them all). Nothing is stored until Confirm or Remove.
// While a recorder lives, until it stores a binding, the desktop's hotkeys are paused, so a bound
// combination is recorded instead of running its action.

#include "desktop/hotkey_pause.h"
#include "models/hot_key_action.h"
#include "state/notifier.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class HotkeyRecording : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The action recorded for (a HotAction); setting it shows the action's stored binding.
    Q_PROPERTY(int action READ action WRITE setAction NOTIFY recordedChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY recordedChanged)
    // One label per modifier, then the key's.
    Q_PROPERTY(QStringList modifierLabels READ modifierLabels NOTIFY recordedChanged)
    Q_PROPERTY(QString keyLabel READ keyLabel NOTIFY recordedChanged)
    // The whole combination as the page reads it ("CTRL SHIFT+F1").
    Q_PROPERTY(QString combination READ combination NOTIFY recordedChanged)

public:
    using Bindings = Notifier<QList<HotKeyAction>, IdentityChange>;

    // Over the installed settings links' store.
    explicit HotkeyRecording(QObject* parent = nullptr);
    // The bindings must outlive the recording.
    explicit HotkeyRecording(Bindings& bindings, QObject* parent = nullptr);

    int action() const { return int(m_recorded.action); }
    void setAction(int action);
    const HotKeyAction& recorded() const { return m_recorded; }
    bool hasKey() const { return m_recorded.key.has_value(); }
    QStringList modifierLabels() const;
    QString keyLabel() const;
    QString combination() const;

    // A physical key (HID usage) went down or repeats; it becomes the recorded key.
    Q_INVOKABLE void press(int hidUsage);
    Q_INVOKABLE void release(int hidUsage);
    // The keyboard went elsewhere: no key counts as held any more.
    Q_INVOKABLE void releaseAll();
    // Stores the recorded combination when it may be; gives the verdict (a HotkeyVerdict) either way.
    Q_INVOKABLE int confirm();
    // Stores the action without a key.
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void recordedChanged();

private:
    void store(const HotKeyAction& record);

    Bindings& m_bindings;
    HotKeyAction m_recorded;
    QList<int> m_held;
    HotkeyPause::Hold m_pause;
};

} // namespace nelmo
