import QtQuick
import QtQuick.Templates as T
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
                text: root.conversation.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                color: Theme.palette.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TicketStatusPill {
                id: pill

                anchors.right: parent.right
                label: root.conversation.stateLabel
                kind: root.conversation.stateKind
            }
        }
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
            T.Button {
                id: closeButton

                objectName: "ticketClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.conversation.canClose
                text: qsTrId("ticketCloseBtn")
                hoverEnabled: true
                padding: Theme.space.small
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.role: Accessible.Button
                Accessible.name: text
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
