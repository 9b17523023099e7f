#pragma once

// Which physical key a key event came from. X11 reports a key by its keycode, which on the evdev keymaps
// of every current X server is the kernel's input code plus 8; the hotkeys store the key as its USB HID
// usage (see keyboard_key.h), the same whatever the keyboard layout.

#include <optional>

namespace nelmo {

// The HID usage of a kernel input (evdev) key code: letters, digits, F1-F12, arrows, the editing keys,
// punctuation, the keypad and the modifiers. None for a key the hotkeys do not know.
std::optional<int> hidUsageOfEvdevCode(int code);

// The HID usage of an X11 keycode (a key event's native scan code on X11).
std::optional<int> hidUsageOfX11Keycode(unsigned keycode);

} // namespace nelmo
