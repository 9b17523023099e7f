#pragma once

// Labels of physical keyboard keys for the hotkey settings. A key is its USB HID usage code as
// (usage page << 16) | usage id: the keyboard page is 0x07 (A is 0x00070004); Fn, which has no
// keyboard-page usage, is 0x00000012.

#include <QString>

namespace nelmo {

constexpr int keyboardPage = 0x00070000;
constexpr int fnKeyUsage = 0x00000012;

// The key's label ("A", "F1", "ENTER", "←", "CTRL"...), or "Unknown" for a key without one.
QString keyLabel(int usbHidUsage);

} // namespace nelmo
