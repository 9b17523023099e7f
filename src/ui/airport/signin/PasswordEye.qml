import QtQuick
import Nelmo

// The eye button of a password field: a crossed-out eye while the text is hidden; it tells screen
// readers whether the text shows.
IconButton {
    id: root

    required property bool hidden

    iconName: root.hidden ? "visibility_off" : "visibility"
    iconSize: 20
    text: qsTrId("view")
    // Checked while the text shows, set here: the button hands its own checked state to screen readers.
    checked: !root.hidden
    Accessible.checkable: true
}
