import QtQuick
import Nelmo

// A leading badge of the pill dropdown: the icon in its tint on the tint at 12 %.
Rectangle {
    id: root

    required property string icon
    required property color tint
    property real size: 28

    implicitWidth: root.size
    implicitHeight: root.size
    radius: Theme.radius.small
    color: Theme.withAlpha(root.tint, 31)
    Accessible.ignored: true

    KitIcon {
        anchors.centerIn: parent
        name: root.icon
        size: root.size * 0.64
        color: root.tint
    }
}
