import QtQuick
import Nelmo

// A member's last delay as text ("120 ms", "Timeout"); pressing it, by pointer, keyboard or a screen
// reader's action, tests the member again. Screen readers read the delay as its name.
KitButton {
    id: root

    property font labelFont
    property color labelColor

    focusPolicy: Qt.TabFocus
    Accessible.description: qsTrId("delayTest")

    contentItem: Text {
        id: label

        text: root.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: root.labelFont
        color: root.labelColor
        Accessible.ignored: true
    }
}
