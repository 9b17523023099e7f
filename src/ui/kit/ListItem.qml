pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The kit's row: leading, title, subtitle and trailing views, at least 12 above and below its content.
// A plain row runs `tapped` when pressed; the switch, radio, options, input and open rows build their
// behaviour on it.
KitButton {
    id: root

    required property string title
    property string subtitle
    // Views before the title and at the end of the row.
    property Item leading: null
    property Item trailing: null
    property real horizontalTitleGap: 16
    property real minVerticalPadding: Theme.space.large
    // The row is never lower than this.
    property real minTileHeight: root.subtitle !== "" ? 72 : 56
    // Leading and trailing against the title: centred, or level with the title's first line.
    property bool alignToTitle: false
    property color titleColor: Theme.scheme.onSurface
    property font titleFont: Theme.textTheme.bodyLarge.font
    property color subtitleColor: Theme.scheme.onSurfaceVariant
    // Whether a press does something; a row without it shows no press.
    property bool interactive: true

    signal tapped

    horizontalPadding: Theme.space.xLarge
    verticalPadding: root.minVerticalPadding
    implicitWidth: 320
    implicitHeight: Math.max(root.minTileHeight, row.implicitHeight + root.topPadding + root.bottomPadding)
    hoverEnabled: root.interactive
    focusPolicy: root.interactive ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: Accessible.ListItem
    Accessible.name: root.title
    Accessible.description: root.subtitle

    background: Rectangle {
        color: !root.interactive ? "transparent"
             : root.pressed ? Theme.withAlpha(Theme.scheme.onSurface, 31)
             : root.hovered || root.visualFocus ? Theme.withAlpha(Theme.scheme.onSurface, 20) : "transparent"
    }

    contentItem: Item {
        implicitHeight: row.implicitHeight

        Row {
            id: row

            readonly property real sideWidth: (root.leading ? leadingSlot.width + root.horizontalTitleGap : 0)
                                              + (root.trailing ? trailingSlot.width + 16 : 0)

            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            Item {
                id: leadingSlot

                anchors.verticalCenter: root.alignToTitle ? undefined : parent.verticalCenter
                width: root.leading ? root.leading.width : 0
                height: root.leading ? root.leading.height : 0
                children: root.leading ? [root.leading] : []
            }
            Item {
                visible: root.leading !== null
                width: root.horizontalTitleGap
                height: 1
            }
            Column {
                id: texts

                width: row.width - row.sideWidth
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    font: root.titleFont
                    color: root.titleColor
                    Accessible.ignored: true
                }
                Text {
                    visible: root.subtitle !== ""
                    width: parent.width
                    text: root.subtitle
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.font
                    color: root.subtitleColor
                    Accessible.ignored: true
                }
            }
            Item {
                visible: root.trailing !== null
                width: 16
                height: 1
            }
            Item {
                id: trailingSlot

                anchors.verticalCenter: root.alignToTitle ? undefined : parent.verticalCenter
                width: root.trailing ? root.trailing.width : 0
                height: root.trailing ? root.trailing.height : 0
                children: root.trailing ? [root.trailing] : []
            }
        }
    }

    onClicked: {
        if (root.interactive) {
            root.tapped()
        }
    }
}
