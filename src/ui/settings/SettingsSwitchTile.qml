pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A settings tile with a switch at its end: a tap anywhere on the row asks for the other value through
// `toggled`, as flipping the switch does; the switch shows `checked` as the owner gives it.
AirportTileItem {
    id: root

    signal toggled(bool value)

    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    trailing: KitSwitch {
        leftPadding: 0
        rightPadding: 0
        checked: root.checked
        checkable: false
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: root.toggled(!root.checked)
    }
    onClicked: root.toggled(!root.checked)
}
