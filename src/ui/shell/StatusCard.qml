pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Nelmo

// The status message shown at the moment, as a card near the top of the window; swiping it away or
// pressing its button cancels it.
Item {
    id: root

    required property StatusQueue queue

    implicitHeight: card.visible ? card.height : 0

    Pane {
        id: card

        visible: root.queue.shownId !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 24, 500)
        height: Math.max(54, contentRow.implicitHeight + 16)
        padding: 8
        leftPadding: 16
        rightPadding: 16
        Material.elevation: 10

        Row {
            id: contentRow

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 16

            Label {
                width: parent.width - (action.visible ? action.width + 16 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: root.queue.shownText
                maximumLineCount: 3
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
            Button {
                id: action

                visible: root.queue.shownActionLabel !== ""
                text: root.queue.shownActionLabel
                onClicked: root.queue.pressAction(root.queue.shownId)
            }
        }

        DragHandler {
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: if (!active && Math.abs(translation.x) > card.width / 3)
                root.queue.cancel(root.queue.shownId)
        }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.queue.shownText
    }
}
