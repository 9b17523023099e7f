/*
 * Maps a modifier to the key codes that stand for it and, from that list, decides whether the
 * modifier was already down when another key arrived.
 */
#include "enum/keyboard_modifier_keys.h"

#include <Qt>

namespace nelmo {

QList<int> keyboardModifierKeys(KeyboardModifier modifier) {
    switch (modifier) {
    case KeyboardModifier::alt:
        return {Qt::Key_Alt, Qt::Key_AltGr};
    case KeyboardModifier::capsLock:
        return {Qt::Key_CapsLock};
    case KeyboardModifier::control:
        return {Qt::Key_Control};
    case KeyboardModifier::fn:
        // X11 reports no key for Fn: the firmware consumes it.
        return {};
    case KeyboardModifier::meta:
        return {Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R};
    case KeyboardModifier::shift:
        return {Qt::Key_Shift};
    }
    return {};
}

bool isModifierHeld(KeyboardModifier modifier, const QList<int>& pressedKeys, int justPressed) {
    const auto keys = keyboardModifierKeys(modifier);
    // The newest key is tested first, since it may be in pressedKeys too: AltGr pressed while Alt
    // is down gives false for alt.
    if (keys.contains(justPressed)) {
        return false;
    }
    for (const int key : keys) {
        if (pressedKeys.contains(key)) {
            return true;
        }
    }
    return false;
}

} // namespace nelmo
