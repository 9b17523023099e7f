import QtQuick
import Nelmo

// A card of the override page that leads to another page: its text and a forward arrow.
CommonCard {
    id: root

    required property string caption

    readonly property real arrowSize: Theme.measure.ap(18)

    text: root.caption
    radius: Theme.radius.card

    Item {
        width: root.width
        height: row.height

        Row {
            id: row

            padding: Theme.space.large
            spacing: Theme.space.small
            width: parent.width

            Text {
                width: row.width - 2 * row.padding - row.spacing - root.arrowSize
                anchors.verticalCenter: parent.verticalCenter
                text: root.caption
                wrapMode: Text.Wrap
                font: Theme.textTheme.bodyLarge.font
                color: root.contentColor
                Accessible.ignored: true
            }
            KitIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_forward"
                size: root.arrowSize
                color: root.contentColor
            }
        }
    }
}
