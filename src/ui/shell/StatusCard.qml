pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The status message of the moment as a card near the top of the window, swapped with the fade-through
// motion when the next one comes. Swiping it aside or pressing its button cancels it.
Item {
    id: root

    required property StatusQueue queue

    readonly property real maxCardWidth: 500
    readonly property real minCardHeight: 54
    readonly property real sidePadding: Theme.space.large

    height: card.visible ? card.height : 0
    Behavior on height {
        NumberAnimation {
            duration: Theme.motion.short2
        }
    }

    FadeThroughBox {
        id: card

        visible: root.queue.shownId !== ""
        x: (root.width - width) / 2
        width: Math.min(root.width - 2 * root.sidePadding, root.maxCardWidth)
        height: card.current ? card.current.height : 0
        value: root.queue.shownId
        alignment: Qt.AlignHCenter | Qt.AlignTop

        delegate: Item {
            id: message

            required property var value

            width: card.width
            height: Math.max(root.minCardHeight, row.implicitHeight + 16)

            ShapeShadow {
                shape: surface
                offset: 5
                cornerRadius: surface.radius
                blur: 10
                color: Theme.withAlpha(Theme.scheme.shadow, 51)
            }
            Rectangle {
                id: surface

                anchors.fill: parent
                radius: 14
                color: Theme.scheme.surfaceContainerHigh
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.queue.shownText

                DragHandler {
                    yAxis.enabled: false
                    onActiveChanged: if (!active && Math.abs(translation.x) > surface.width / 3)
                        root.queue.cancel(message.value)
                }
            }
            Row {
                id: row

                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                spacing: Theme.space.xLarge

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.width - (action.visible ? action.width + row.spacing : 0)
                    text: root.queue.shownText
                    font: Theme.textTheme.labelLarge.font
                    color: Theme.scheme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                MinFilledButton {
                    id: action

                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.queue.shownActionLabel !== ""
                    text: root.queue.shownActionLabel
                    fillColor: Theme.scheme.secondaryContainer
                    labelColor: Theme.scheme.onSecondaryContainer
                    onClicked: root.queue.pressAction(message.value)
                }
            }
        }
    }
}
