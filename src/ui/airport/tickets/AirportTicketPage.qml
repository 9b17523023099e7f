pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The support tickets: the account's tickets in three tabs, one ticket's conversation in place of the
// list, and the new-ticket dialog. Embedded in the settings' detail pane it is a white area with a title
// row of its own; on its own it is a page whose back arrow first leaves an open ticket, then the page.
Item {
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
            tickets.closeDetail()
        else
            root.done(undefined)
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
                onClicked: tickets.closeDetail()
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
        parent: root.embedded ? embeddedBody : pageBody
        anchors.fill: parent
        tickets: root.tickets
        embedded: root.embedded
        onCreate: root.openCreate()
    }
}
