#pragma once

#include "enum/enums.h"

#include <QList>

namespace nelmo {

// The physical keys (Qt::Key values) that count as a modifier while a hotkey is recorded.
QList<int> keyboardModifierKeys(KeyboardModifier modifier);

// A modifier is held when one of its keys is pressed and the key just pressed is not one of its own.
bool isModifierHeld(KeyboardModifier modifier, const QList<int>& pressedKeys, int justPressed);

} // namespace nelmo
