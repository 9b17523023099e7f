import QtQuick
import QtQuick.Templates as T
import Nelmo

// A ticket of the list: a white card with the title (two lines at most) and the state pill, then the
// priority and the time of the last activity. The whole card opens the ticket, and it is a stop of the
// Tab key that Return and Space open.
T.ItemDelegate {
    id: root

    required property var ticketId
    required property string title
    required property int stateKind
    required property string stateLabel
    required property int level
    required property string levelLabel
    required property string time

    signal opened(var ticketId)

    implicitHeight: column.implicitHeight + 2 * Theme.space.large
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ListItem
    Accessible.name: root.title
    Accessible.description: root.stateLabel
    onClicked: root.opened(root.ticketId)

    background: Rectangle {
        radius: Theme.radius.medium
        color: root.down ? Theme.palette.fieldFill : Theme.palette.white
        border.width: 1
        border.color: Theme.palette.fieldBorder
    }

    TicketCardBody {
        id: column

        title: root.title
        stateLabel: root.stateLabel
        stateKind: root.stateKind
        titleFont: Theme.textTheme.titleSmall.font
        titleLines: 2

        Item {
            width: column.width
            implicitHeight: Math.max(level.implicitHeight, time.implicitHeight)

            TicketLevelDot {
                id: level

                label: root.levelLabel
                level: root.level
            }
            Text {
                id: time

                anchors.right: parent.right
                text: root.time
                font: Theme.textTheme.bodySmall.font
                color: Theme.palette.slate
                Accessible.ignored: true
            }
        }
    }
}
