/*
 * Turns key presses into binding records, renders them as text and decides whether one may be
 * stored. The functions keep no state: the caller passes in the held keys or the stored list and
 * gets back a new record, verdict or list. bindingText builds on bindingLabels and relies on the
 * key's label coming last.
 */
#include "ui/settings/hotkey_rules.h"

#include "common/keyboard_key.h"
#include "common/keyboard_modifier_keys.h"

#include <algorithm>

namespace nelmo {

namespace {

// Walking this list, not the held keys, makes the order independent of how they went down: Shift,
// then Control, then F1 still records control before shift.
constexpr KeyboardModifier kRecordingOrder[] = {KeyboardModifier::alt,     KeyboardModifier::capsLock,
                                                KeyboardModifier::control, KeyboardModifier::fn,
                                                KeyboardModifier::meta,    KeyboardModifier::shift};

QString modifierLabel(KeyboardModifier modifier) {
    return keyLabel(keyboardModifierKeys(modifier).constFirst());
}

} // namespace

HotKeyAction recordedPress(HotAction action, int pressed, const QList<int>& held) {
    HotKeyAction recorded{.action = action, .key = pressed, .modifiers = {}};
    for (const KeyboardModifier modifier : kRecordingOrder) {
        if (isModifierHeld(modifier, held, pressed)) {
            recorded.modifiers.insert(modifier);
        }
    }
    return recorded;
}

QStringList bindingLabels(const HotKeyAction& binding) {
    if (!binding.key) {
        return {};
    }
    QStringList labels;
    for (const KeyboardModifier modifier : binding.modifiers) {
        labels.append(modifierLabel(modifier));
    }
    labels.append(keyLabel(*binding.key));
    return labels;
}

QString bindingText(const HotKeyAction& binding) {
    QStringList labels = bindingLabels(binding);
    // With no labels value(0) gives an empty string; with one it gives the key's label, without a
    // "+".
    if (labels.size() < 2) {
        return labels.value(0);
    }
    const QString key = labels.takeLast();
    return labels.join(u' ') + u'+' + key;
}

HotkeyVerdict judgeRecorded(const HotKeyAction& recorded, const QList<HotKeyAction>& stored) {
    // Tested first, so a record with nothing typed gets this verdict even if an equal keyless
    // entry is stored.
    if (!recorded.isSet()) {
        return HotkeyVerdict::needsCombination;
    }
    // The action is not compared, so confirming a stored binding unchanged is a conflict with
    // itself.
    const bool taken = std::ranges::any_of(stored, [&recorded](const HotKeyAction& binding) {
        // The sets compare without their order.
        return binding.key == recorded.key && binding.modifiers == recorded.modifiers;
    });
    return taken ? HotkeyVerdict::conflict : HotkeyVerdict::store;
}

// The list is taken by value, so the edit leaves the caller's own list as it was.
QList<HotKeyAction> withBinding(QList<HotKeyAction> stored, const HotKeyAction& record) {
    const auto same = std::ranges::find(stored, record.action, &HotKeyAction::action);
    if (same != stored.end()) {
        *same = record;
    } else {
        stored.append(record);
    }
    return stored;
}

} // namespace nelmo
