#pragma once

// How a binding (a USB HID key and modifiers) becomes an X key grab: the key's keysym and the modifier
// mask, and the variants of that mask with Caps Lock and Num Lock, so a binding fires whatever the
// lock state is.

#include "models/hot_key_action.h"

#include <QList>
#include <cstdint>
#include <optional>

namespace nelmo {

using KeySym = std::uint32_t;

// The X keysym of a key of the keyboard page (letters, digits, punctuation, F1-F12, arrows, editing
// keys, keypad, modifiers), given as a stored HID usage (page << 16 | id, keyboard_key.h).
std::optional<KeySym> keysymForHidUsage(int hidUsage);

// The X modifier mask; none when a modifier has no X counterpart (fn).
std::optional<std::uint16_t> modifierMask(const OrderedSet<KeyboardModifier>& modifiers);

// The mask and its Caps Lock / Num Lock variants, without repeats.
QList<std::uint16_t> maskWithLockVariants(std::uint16_t mask);

// The modifier part of a key press's state (buttons held are not part of a combination).
std::uint16_t pressedModifiers(std::uint16_t state);

} // namespace nelmo
