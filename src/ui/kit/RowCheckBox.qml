pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// The round check box at the end of a selectable row, 24 by 24; a click asks for the other value through
// `toggled` and the box shows `checked` as the owner gives it.
T.AbstractButton {
    id: root

    required property string name

    signal toggled(bool value)

    implicitWidth: 24
    implicitHeight: 24
    checkable: false
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.name
    Accessible.checkable: true
    Accessible.checked: root.checked

    contentItem: Rectangle {
        radius: width / 2
        color: root.checked ? Theme.scheme.primary : "transparent"
        border.width: root.checked ? 0 : 2
        border.color: Theme.scheme.onSurfaceVariant

        KitIcon {
            anchors.centerIn: parent
            visible: root.checked
            name: "check"
            size: 18
            color: Theme.scheme.onPrimary
        }
    }

    onClicked: root.toggled(!root.checked)
}
