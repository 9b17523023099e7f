import QtQuick
import QtQuick.Controls

// A flat text button of a dialog's action row, its text as written (the style would set it in capitals).
// Screen readers and the accessible actions find it by its text even where the style leaves the
// accessible name unset until assistive technology is running.
Button {
    id: root

    flat: true
    font.capitalization: Font.MixedCase
    Accessible.role: Accessible.Button
    Accessible.name: root.text
}
