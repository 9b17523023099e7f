pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The tickets page under its title: the list in its tabs, or the open ticket's conversation in its place.
Item {
    id: root

    required property TicketsViewModel tickets
    property bool embedded: true

    signal create
    // A row of the list chosen.
    signal opened(var ticketId)

    function focusList() {
        list.focusList()
    }

    TicketList {
        id: list

        anchors.fill: parent
        visible: root.tickets.openTicketId === 0
        tickets: root.tickets
        onCreate: root.create()
        onOpened: id => root.opened(id)
    }
    // A view for each opening (the model is a new list each time), none while no ticket is open.
    Repeater {
        model: root.tickets.openTicketId !== 0 ? [root.tickets.openTicketId] : []

        delegate: TicketDetailView {
            required property var modelData

            width: root.width
            height: root.height
            ticketId: modelData
            embedded: root.embedded
            onTicketClosed: root.tickets.ticketClosed()
            onTicketChanged: root.tickets.reload()
        }
    }
}
