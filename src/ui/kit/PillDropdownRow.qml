import QtQuick
import QtQuick.Templates as T
import Nelmo

// One row of the pill dropdown's list: its badge, the label (bold when chosen), the description below
// it when there is one, and a check mark on the chosen row, which is tinted with the accent.
T.ItemDelegate {
    id: root

    required property var modelData
    property bool chosen: false

    readonly property string badgeIcon: root.modelData.icon ?? ""
    readonly property string description: root.modelData.description ?? ""
    readonly property real badgeSize: 28

    implicitHeight: Math.max(44, rowContent.implicitHeight + root.topPadding + root.bottomPadding)
    padding: Theme.space.small
    leftPadding: Theme.space.medium
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ListItem
    Accessible.name: root.modelData.label
    Accessible.description: root.description
    Accessible.selected: root.chosen

    background: Rectangle {
        radius: Theme.radius.small
        color: root.chosen ? Theme.withAlpha(Theme.palette.brand, 20)
                           : root.hovered ? Theme.scheme.surfaceContainer : "transparent"
    }
    contentItem: Row {
        id: rowContent

        spacing: Theme.space.small

        PillBadge {
            visible: root.badgeIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            size: root.badgeSize
            icon: root.badgeIcon
            tint: root.modelData.color ?? Theme.scheme.primary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: rowContent.width - check.width - rowContent.spacing
                   - (root.badgeIcon !== "" ? root.badgeSize + rowContent.spacing : 0)

            Text {
                width: parent.width
                text: root.modelData.label
                font.family: Theme.textTheme.bodyMedium.font.family
                font.pixelSize: Theme.textTheme.bodyMedium.font.pixelSize
                font.bold: root.chosen
                color: Theme.scheme.onSurface
                wrapMode: Text.Wrap
            }
            Text {
                visible: root.description !== ""
                width: parent.width
                text: root.description
                font: Theme.textTheme.bodySmall.font
                color: Theme.palette.description
                wrapMode: Text.Wrap
            }
        }
        KitIcon {
            id: check

            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 20
            color: Theme.palette.brand
            opacity: root.chosen ? 1 : 0
        }
    }
}
