import QtQuick
import Nelmo

// A button of a pending order: outlined in the accent colour, or filled with it.
KitButton {
    id: root

    property bool filled: false

    readonly property real buttonHeight: 40

    implicitHeight: root.buttonHeight
    horizontalPadding: Theme.space.large
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Text {
        text: root.text
        font: Theme.textTheme.labelLarge.font
        color: root.filled ? Theme.palette.white : Theme.palette.brand
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius.medium
        color: root.filled ? Theme.palette.brand : Theme.palette.white
        border.width: root.filled ? 0 : 1
        border.color: Theme.palette.brand

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            // The state layer.
            color: Theme.withAlpha(root.filled ? Theme.palette.white : Theme.palette.brand,
                                   root.down ? 40 : root.hovered || root.visualFocus ? 26 : 0)
        }
    }
}
