import QtQuick
import QtQuick.Templates as T
import Nelmo

// A ticket of the list: a white card with the title (two lines at most) and the state pill, then the
// priority and the time of the last activity. The whole card opens the ticket.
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

    Column {
        id: column

        x: Theme.space.xLarge
        y: Theme.space.large
        width: root.width - 2 * Theme.space.xLarge
        spacing: Theme.space.medium

        Item {
            width: column.width
            implicitHeight: Math.max(title.implicitHeight, pill.implicitHeight)

            Text {
                id: title

                anchors.left: parent.left
                anchors.right: pill.left
                anchors.rightMargin: Theme.space.medium
                text: root.title
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font: Theme.textTheme.titleSmall.font
                color: Theme.palette.title
                Accessible.ignored: true
            }
            TicketStatusPill {
                id: pill

                anchors.right: parent.right
                label: root.stateLabel
                kind: root.stateKind
            }
        }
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
