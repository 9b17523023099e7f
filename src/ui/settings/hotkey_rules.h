#pragma once

// The rules of the hotkey settings, apart from any screen: what a key press records, how a binding
// reads, whether a recorded combination may be stored, and the stored list with it.

#include "models/hot_key_action.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nelmo {

// The recorded value after `pressed` went down while `held` (the pressed key included) are held: the
// pressed key, with every modifier one of whose keys is held but is not the pressed key, in the order
// alt, capsLock, control, fn, meta, shift.
HotKeyAction recordedPress(HotAction action, int pressed, const QList<int>& held);

// The labels a binding reads as: one per modifier (its first key's label), then the key's. Empty
// without a key.
QStringList bindingLabels(const HotKeyAction& binding);

// "CTRL SHIFT+F1": the modifiers' labels joined by a blank, "+", the key's label; the key alone without
// modifiers. Empty without a key (the page says there is none).
QString bindingText(const HotKeyAction& binding);

enum class HotkeyVerdict {
    store,
    // A key alone, or nothing typed.
    needsCombination,
    // The same key and modifiers are stored already, for this action or another.
    conflict,
};
HotkeyVerdict judgeRecorded(const HotKeyAction& recorded, const QList<HotKeyAction>& stored);

// The stored list with the record in place of its action's entry, or appended when there is none.
QList<HotKeyAction> withBinding(QList<HotKeyAction> stored, const HotKeyAction& record);

} // namespace nelmo
