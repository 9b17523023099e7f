import QtQuick
import Nelmo

// A load of the ticket screens failed: an error icon, the message and "Retry", centred.
Item {
    id: root

    required property string message

    readonly property real iconSize: 40

    signal retry

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.space.xxLarge, implicitWidth)
        spacing: Theme.space.large

        KitIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error_outline"
            size: root.iconSize
            color: Theme.palette.usedUp
        }
        Text {
            width: parent.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.description
            Accessible.role: Accessible.StaticText
            Accessible.name: root.message
        }
        TicketButton {
            objectName: "ticketRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "refresh"
            text: qsTrId("ticketRetry")
            onClicked: root.retry()
        }
    }
}
