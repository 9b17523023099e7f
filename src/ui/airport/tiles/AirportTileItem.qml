pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A tile of a section card: the icon on a tile tinted with the accent, the title and an optional
// subtitle, and a chevron (or another mark, or a control of the owner's in its place). Its fill and press
// highlight follow the card's rounded corners when it is the first or the last tile.
AbstractButton {
    id: root

    required property string iconName
    required property color accent
    property string subtitle: ""
    property color titleColor: Theme.palette.title
    property bool selected: false
    property bool first: false
    property bool last: false
    // Without it the tile is inert.
    property bool tappable: true
    // The mark at the end of the row.
    property string trailingIcon: "chevron_right"
    // A control at the end of the row in place of the mark.
    property Item trailing: null

    readonly property real iconBoxSize: 36
    readonly property real iconSize: 18
    readonly property real chevronSize: 20

    width: parent ? parent.width : implicitWidth
    implicitHeight: row.implicitHeight + 28
    enabled: root.tappable
    hoverEnabled: root.tappable
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.description: root.subtitle

    background: TileShape {
        objectName: "tileShape"
        first: root.first
        last: root.last
        color: root.down ? Qt.alpha(Theme.palette.slate, 0.12) : root.selected ? Theme.palette.page
            : root.hovered ? Qt.alpha(Theme.palette.slate, 0.05) : "transparent"
    }
    contentItem: Item {
        implicitHeight: row.implicitHeight

        Row {
            id: row

            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 36
            spacing: 14

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: root.iconBoxSize
                height: root.iconBoxSize
                radius: 10
                color: Qt.alpha(root.accent, 0.12)

                KitIcon {
                    anchors.centerIn: parent
                    name: root.iconName
                    size: root.iconSize
                    color: root.accent
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - root.iconBoxSize - (root.trailing ? trailingSlot.width : root.chevronSize)
                       - 2 * row.spacing
                spacing: Theme.space.xxSmall

                Text {
                    objectName: "tileTitle"
                    width: parent.width
                    text: root.text
                    color: root.titleColor
                    font.pixelSize: 14 * Theme.textScale
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Text {
                    visible: root.subtitle !== ""
                    width: parent.width
                    text: root.subtitle
                    color: Theme.scheme.onSurfaceVariant
                    font.pixelSize: 12 * Theme.textScale
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
            KitIcon {
                visible: !root.trailing
                anchors.verticalCenter: parent.verticalCenter
                name: root.trailingIcon
                size: root.chevronSize
                color: Qt.alpha(Theme.scheme.onSurfaceVariant, 0.5)
            }
            Item {
                id: trailingSlot

                visible: root.trailing !== null
                anchors.verticalCenter: parent.verticalCenter
                width: root.trailing ? root.trailing.width : 0
                height: root.trailing ? root.trailing.height : 0
                children: root.trailing ? [root.trailing] : []
            }
        }
    }
}
