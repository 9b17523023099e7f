/*
 * Lists the physical keys of each modifier and tests them against the held keys. isModifierHeld
 * takes its keys from keyboardModifierKeys, so a key added there counts in both.
 */
#include "common/keyboard_modifier_keys.h"

#include "common/keyboard_key.h"

#include <algorithm>

namespace nelmo {

QList<int> keyboardModifierKeys(KeyboardModifier modifier) {
    switch (modifier) {
    case KeyboardModifier::alt:
        return {keyboardPage | 0xE2, keyboardPage | 0xE6};
    case KeyboardModifier::capsLock:
        return {keyboardPage | 0x39};
    case KeyboardModifier::control:
        return {keyboardPage | 0xE0, keyboardPage | 0xE4};
    case KeyboardModifier::fn:
        return {fnKeyUsage};
    case KeyboardModifier::meta:
        return {keyboardPage | 0xE3, keyboardPage | 0xE7};
    case KeyboardModifier::shift:
        return {keyboardPage | 0xE1, keyboardPage | 0xE5};
    }
    return {};
}

bool isModifierHeld(KeyboardModifier modifier, const QList<int>& heldKeys, int justPressed) {
    const QList<int> keys = keyboardModifierKeys(modifier);
    // Pressing a modifier's own key does not count as using it: with left Shift held, a press of
    // right Shift gives false.
    if (keys.contains(justPressed)) {
        return false;
    }
    return std::ranges::any_of(keys, [&heldKeys](int key) { return heldKeys.contains(key); });
}

} // namespace nelmo
