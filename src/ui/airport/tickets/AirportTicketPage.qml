pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The support tickets: the account's tickets in three tabs, one ticket's conversation in place of the
// list, and the new-ticket dialog. Embedded in the settings' detail pane it is a white area with a title
// row of its own; on its own it is a page whose back arrow first leaves an open ticket, then the page.
// The back keys do what the back arrow does, and the keyboard follows: onto the back arrow when a row
// opens a ticket, back onto the list when the ticket is left.
FocusScope {
    id: root

    property bool embedded: true
    readonly property alias tickets: tickets
    readonly property bool ticketOpen: tickets.openTicketId !== 0

    readonly property real titleRowHeight: 56

    signal done(var result)

    function openCreate() {
        Overlays.host.showCommonDialog(Qt.createComponent("NewTicketDialog.qml"), {}, result => {
            if (result === true)
                tickets.reload()
        })
    }
    function back() {
        if (root.ticketOpen)
            root.closeTicket()
        else
            root.done(undefined)
    }
    function openTicket(id: var) {
        tickets.openTicket(id)
        const back = root.embedded ? backButton : scaffold.backButton
        back.forceActiveFocus(Qt.TabFocusReason)
    }
    function closeTicket() {
        const keyboardInside = root.activeFocus
        tickets.closeDetail()
        if (keyboardInside)
            body.focusList()
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("ticketTitle")

    TicketsViewModel {
        id: tickets
    }
    // Both frames are made and one is shown; the body moves into the shown one, so that it stays one
    // list and one conversation.
    Rectangle {
        anchors.fill: parent
        visible: root.embedded
        color: Theme.palette.white
        BackKeys.enabled: root.ticketOpen
        BackKeys.onBack: root.closeTicket()

        Item {
            id: titleRow

            width: parent.width
            height: root.titleRowHeight

            IconButton {
                id: backButton

                visible: root.ticketOpen
                x: Theme.space.medium
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow_back"
                text: ToolkitTexts.back
                onClicked: root.closeTicket()
            }
            Text {
                anchors.left: root.ticketOpen ? backButton.right : parent.left
                anchors.leftMargin: root.ticketOpen ? Theme.space.small : Theme.space.xLarge
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("ticketTitle")
                font: Theme.textTheme.titleLarge.font
                color: Theme.palette.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TicketButton {
                visible: !root.ticketOpen
                anchors.right: parent.right
                anchors.rightMargin: Theme.space.xLarge
                anchors.verticalCenter: parent.verticalCenter
                iconName: "add"
                text: qsTrId("ticketNewBtn")
                onClicked: root.openCreate()
            }
        }
        Item {
            id: embeddedBody

            anchors.top: titleRow.bottom
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
    CommonScaffold {
        id: scaffold

        anchors.fill: parent
        visible: !root.embedded
        title: qsTrId("ticketTitle")
        backAction: () => root.back()
        backgroundColor: Theme.palette.page
        actions: [
            TicketButton {
                visible: !root.ticketOpen
                iconName: "add"
                text: qsTrId("ticketNewBtn")
                onClicked: root.openCreate()
            }
        ]

        Item {
            id: pageBody

            anchors.fill: parent
        }
    }
    TicketPageBody {
        id: body

        parent: root.embedded ? embeddedBody : pageBody
        anchors.fill: parent
        tickets: root.tickets
        embedded: root.embedded
        onCreate: root.openCreate()
        onOpened: id => root.openTicket(id)
    }
}
