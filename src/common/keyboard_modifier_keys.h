#pragma once

// The physical keys behind each hotkey modifier, as USB HID usages (keyboard_key.h).

#include "enum/enums.h"

#include <QList>

namespace nelmo {

// The keys that count as the modifier; the first one's label names the modifier.
QList<int> keyboardModifierKeys(KeyboardModifier modifier);

// A modifier is held when one of its keys is held and the key just pressed is not one of its own.
bool isModifierHeld(KeyboardModifier modifier, const QList<int>& heldKeys, int justPressed);

} // namespace nelmo
