pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A row with a radio button before its title, marked when it holds the chosen value; a tap on the row or
// on the button runs `tapped`.
ListItem {
    id: root

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: root.checked
    horizontalTitleGap: 8
    leading: RadioButton {
        checked: root.checked
        checkable: false
        focusPolicy: Qt.NoFocus
        padding: 0
        Accessible.name: root.title
        onClicked: root.tapped()
    }
}
