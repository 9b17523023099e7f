pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// A round button showing one icon (by its name in the icon font); its `name` is its tooltip and what
// screen readers say.
T.AbstractButton {
    id: root

    required property string iconName
    required property string name
    property real iconSize: 24
    property color color: Theme.scheme.onSurfaceVariant
    // A filled tonal circle behind the icon.
    property bool tonal: false

    implicitWidth: root.iconSize + 16
    implicitHeight: root.iconSize + 16
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: root.name

    background: Rectangle {
        radius: width / 2
        color: root.tonal ? Theme.scheme.secondaryContainer : "transparent"

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.scheme.onSurface
            opacity: root.pressed ? 0.12 : root.hovered || root.visualFocus ? 0.08 : 0
        }
    }
    contentItem: KitIcon {
        name: root.iconName
        size: root.iconSize
        color: root.tonal ? Theme.scheme.onSecondaryContainer : root.color
    }

    T.ToolTip.visible: root.hovered
    T.ToolTip.text: root.name
    T.ToolTip.delay: 600
}
