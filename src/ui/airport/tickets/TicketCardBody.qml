import QtQuick
import Nelmo

// The inside of a ticket's card, inset from its edges: the title with the state pill at its end (the
// title wraps before the pill), then the rows the card adds.
Column {
    id: root

    required property string title
    required property string stateLabel
    required property int stateKind
    property alias titleFont: titleText.font
    property alias titleLines: titleText.maximumLineCount
    // The title is the page's heading; otherwise the card it stands in is named.
    property bool heading: false

    x: Theme.space.xLarge
    y: Theme.space.large
    width: root.parent ? root.parent.width - 2 * Theme.space.xLarge : 0
    spacing: Theme.space.medium

    Item {
        width: root.width
        implicitHeight: Math.max(titleText.implicitHeight, pill.implicitHeight)

        Text {
            id: titleText

            anchors.left: parent.left
            anchors.right: pill.left
            anchors.rightMargin: Theme.space.medium
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.palette.title
            Accessible.role: Accessible.Heading
            Accessible.name: titleText.text
            Accessible.ignored: !root.heading
        }
        TicketStatusPill {
            id: pill

            anchors.right: parent.right
            label: root.stateLabel
            kind: root.stateKind
        }
    }
}
