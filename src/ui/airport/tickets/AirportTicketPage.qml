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
    Loader {
        anchors.fill: parent
        sourceComponent: root.embedded ? embeddedFrame : pageFrame
    }

    Component {
        id: embeddedFrame

        Rectangle {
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
            Loader {
                anchors.top: titleRow.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                sourceComponent: body
            }
        }
    }
    Component {
        id: pageFrame

        CommonScaffold {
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

            Loader {
                anchors.fill: parent
                sourceComponent: body
            }
        }
    }
    Component {
        id: body

        Item {
            TicketList {
                anchors.fill: parent
                visible: !root.ticketOpen
                tickets: root.tickets
                onCreate: root.openCreate()
            }
            Loader {
                anchors.fill: parent
                active: root.ticketOpen
                sourceComponent: TicketDetailView {
                    ticketId: root.tickets.openTicketId
                    embedded: root.embedded
                    onTicketClosed: root.tickets.ticketClosed()
                    onTicketChanged: root.tickets.reload()
                }
            }
        }
    }
}
