import QtQuick
import Nelmo

// The full-width button of a sign-in form: brand-coloured or dark, a white progress ring in place of its
// label while busy, when it does nothing.
KitButton {
    id: root

    property bool busy: false
    property bool dark: false

    readonly property real ringSize: 20
    readonly property real ringStroke: 2.4
    readonly property real labelSize: 15

    implicitHeight: 50
    horizontalPadding: Theme.space.large
    enabled: !root.busy
    hoverEnabled: true
    Accessible.description: root.busy ? qsTrId("loading") : ""

    contentItem: Item {
        id: content

        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label

            anchors.centerIn: parent
            visible: !root.busy
            text: root.text
            font: Theme.textTheme.labelLarge.withSize(root.labelSize).withWeight(Font.Bold).font
            color: Theme.palette.white
        }
        LoadingSpinner {
            id: ring

            objectName: "busyRing"
            x: (content.width - ring.width) / 2
            y: (content.height - ring.height) / 2
            width: root.ringSize
            height: root.ringSize
            strokeWidth: root.ringStroke
            color: Theme.palette.white
            trackColor: Theme.withAlpha(Theme.palette.white, 0)
            visible: root.busy
        }
    }
    background: Rectangle {
        radius: Theme.radius.medium
        color: root.dark ? Theme.palette.dark : Theme.palette.brand

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.withAlpha(Theme.palette.white, root.down ? 40 : root.hovered ? 24 : 0)
        }
    }
}
