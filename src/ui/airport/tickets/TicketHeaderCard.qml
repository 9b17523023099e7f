import QtQuick
import Nelmo

// The ticket's header: its title and state pill, then its priority, when it was opened and, while it
// can be closed, the red "Close ticket" button (no question asked).
Rectangle {
    id: root

    required property TicketDetailModel conversation

    implicitHeight: column.implicitHeight + 2 * Theme.space.large
    height: implicitHeight
    radius: Theme.radius.medium
    color: Theme.palette.white
    border.width: 1
    border.color: Theme.withAlpha(Theme.palette.fieldBorder, 217)

    TicketCardBody {
        id: column

        title: root.conversation.title
        stateLabel: root.conversation.stateLabel
        stateKind: root.conversation.stateKind
        titleFont: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
        heading: true

        Item {
            width: column.width
            implicitHeight: Math.max(level.implicitHeight, closeButton.visible ? closeButton.implicitHeight : 0)

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.space.large

                TicketLevelDot {
                    id: level

                    label: root.conversation.levelLabel
                    level: root.conversation.level
                }
                Text {
                    text: root.conversation.createdText
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.palette.slate
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            KitButton {
                id: closeButton

                objectName: "ticketClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.conversation.canClose
                text: qsTrId("ticketCloseBtn")
                hoverEnabled: true
                padding: Theme.space.small
                onClicked: root.conversation.close()

                contentItem: Row {
                    spacing: Theme.space.xSmall

                    KitIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "lock"
                        size: 16
                        color: Theme.palette.usedUp
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: closeButton.text
                        font: Theme.textTheme.labelLarge.font
                        color: Theme.palette.usedUp
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: Theme.radius.small
                    color: Theme.withAlpha(Theme.palette.usedUp, closeButton.down ? 31 : closeButton.hovered ? 20 : 0)
                }
            }
        }
    }
}
