import QtQuick
import Nelmo

// The bar under an open ticket's conversation: the reply input (one to four lines; Enter breaks the line,
// Ctrl+Enter sends) and "Send", which shows a spinner while the reply is on its way. The input is emptied
// only once the reply went through.
Rectangle {
    id: root

    required property TicketDetailModel conversation
    readonly property alias text: input.text

    function send() {
        root.conversation.send(input.text)
    }

    implicitHeight: row.implicitHeight + 2 * Theme.space.medium
    height: implicitHeight
    color: Theme.palette.white

    Connections {
        target: root.conversation

        function onReplySent() {
            input.text = ""
        }
    }
    Rectangle {
        width: root.width
        height: 1
        color: Theme.palette.divider
    }
    Row {
        id: row

        x: Theme.space.xLarge
        y: Theme.space.medium
        spacing: Theme.space.medium

        TicketTextArea {
            id: input

            objectName: "ticketReplyInput"
            width: root.width - 2 * Theme.space.xLarge - send.width - row.spacing
            hintText: qsTrId("ticketReplyHint")
            accessibleName: qsTrId("ticketReplyHint")
            onSendRequested: root.send()
        }
        TicketButton {
            id: send

            objectName: "ticketReplySend"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space.xSmall
            iconName: "send"
            text: qsTrId("ticketReplySend")
            busy: root.conversation.sending
            onClicked: root.send()
        }
    }
}
