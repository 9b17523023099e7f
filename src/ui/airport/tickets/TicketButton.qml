import QtQuick
import Nelmo

// The coral button of the ticket screens: an icon and a label in white, or, while `busy`, a small white
// spinner in their place and no press.
KitButton {
    id: root

    property string iconName
    property bool busy: false

    readonly property real iconSize: 18
    readonly property real spinnerSize: 16
    readonly property color fill: Theme.palette.brand

    enabled: !root.busy
    leftPadding: Theme.space.large
    rightPadding: Theme.space.large
    topPadding: Theme.space.medium
    bottomPadding: Theme.space.medium
    hoverEnabled: true
    Accessible.description: root.busy ? qsTrId("loading") : ""

    contentItem: Item {
        id: holder

        implicitWidth: content.implicitWidth
        implicitHeight: Math.max(content.implicitHeight, root.spinnerSize)

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.space.small
            visible: !root.busy

            KitIcon {
                visible: root.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: root.iconSize
                color: Theme.palette.white
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.textTheme.labelLarge.font
                color: Theme.palette.white
                Accessible.ignored: true
            }
        }
        LoadingSpinner {
            id: spinner

            x: (holder.width - spinner.width) / 2
            y: (holder.height - spinner.height) / 2
            visible: root.busy
            width: root.spinnerSize
            height: root.spinnerSize
            color: Theme.palette.white
        }
    }
    background: Rectangle {
        radius: Theme.radius.medium
        color: root.fill
        opacity: root.enabled || root.busy ? 1 : 0.6

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            // The state layer over the fill.
            color: Theme.withAlpha(Theme.palette.white, root.down ? 46 : root.hovered ? 26 : 0)
        }
    }
}
