pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A row with a switch at its end: a tap on the row or on the switch asks for the other value through
// `toggled`; the switch shows `checked` as the owner gives it.
ListItem {
    id: root

    signal toggled(bool value)

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    trailing: KitSwitch {
        checked: root.checked
        checkable: false
        focusPolicy: Qt.NoFocus
        Accessible.name: root.title
        onClicked: root.toggled(!root.checked)
    }
    onTapped: root.toggled(!root.checked)
}
