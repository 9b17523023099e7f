import QtQuick
import Nelmo

// A copy button of the invite code card: filled coral (the primary one) or outlined coral, with an icon;
// disabled, the filled one takes coral at 40 %.
KitButton {
    id: root

    required property string iconName
    property bool primary: false

    readonly property real buttonHeight: 44
    readonly property color ink: root.primary ? Theme.palette.white : Theme.palette.brand

    implicitHeight: root.buttonHeight
    horizontalPadding: Theme.space.large
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: root.enabled || root.primary ? 1 : 0.4

    contentItem: Item {
        implicitWidth: icon.width + row.spacing + label.implicitWidth
        implicitHeight: Math.max(icon.height, label.implicitHeight)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.space.small

            KitIcon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 18
                color: root.ink
            }
            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.availableWidth - icon.width - parent.spacing)
                text: root.text
                elide: Text.ElideRight
                font: Theme.textTheme.labelLarge.font
                color: root.ink
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius.medium
        color: root.primary ? Theme.withAlpha(Theme.palette.brand, root.enabled ? 255 : 102) : Theme.palette.white
        border.width: root.primary ? 0 : 1
        border.color: Theme.palette.brand

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            // The state layer.
            color: Theme.withAlpha(root.ink, root.down ? 40 : root.hovered || root.visualFocus ? 26 : 0)
        }
    }
}
