import QtQuick
import QtQuick.Controls

// A flat text button of a dialog's action row. Screen readers and the accessible actions find it by its
// text even where the style leaves the accessible name unset until assistive technology is running.
Button {
    id: root

    flat: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text
}
