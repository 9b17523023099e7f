import QtQuick
import Nelmo

// The round check-mark badge of a selected item: a check of 16 on a disc of the inverse-primary colour,
// 4 around it.
Rectangle {
    implicitWidth: 24
    implicitHeight: 24
    radius: Theme.radius.medium
    color: Theme.scheme.inversePrimary
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTrId("selected")

    KitIcon {
        anchors.centerIn: parent
        name: "check"
        size: 16
        color: Theme.scheme.onSurface
    }
}
