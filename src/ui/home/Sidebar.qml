pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The side navigation of the desktop layouts: one entry per page, the current one marked, each
// naming its page in a tooltip.
Rectangle {
    id: root

    required property NavigationModel navigation

    readonly property color selectedGround: Theme.palette.page
    readonly property color selectedInk: Theme.palette.title
    readonly property color ink: Theme.palette.slate
    // 0xFF0F172A at 4 %.
    readonly property color splash: Theme.withAlpha(Theme.palette.ink, 10)
    readonly property real entryHeight: 48

    implicitWidth: 88
    color: Theme.palette.white

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        // The outline-variant colour at 45 %.
        color: Theme.withAlpha(Theme.scheme.outlineVariant, 115)
    }

    ListView {
        anchors.fill: parent
        anchors.topMargin: 8 + 12
        anchors.leftMargin: 10
        anchors.rightMargin: 10 + 1
        anchors.bottomMargin: Theme.space.medium
        spacing: Theme.space.medium
        boundsBehavior: Flickable.StopAtBounds
        model: root.navigation

        delegate: KitButton {
            id: entry

            required property string label
            required property string title
            required property string glyph
            required property bool selected

            width: ListView.view.width
            height: root.entryHeight
            hoverEnabled: true
            text: entry.title
            onClicked: root.navigation.toPage(entry.label)
            ToolTip.visible: entry.hovered
            ToolTip.text: entry.title
            Accessible.role: Accessible.PageTab
            Accessible.name: entry.title
            Accessible.selected: entry.selected

            background: Rectangle {
                radius: Theme.radius.medium
                color: entry.down ? root.splash : entry.selected ? root.selectedGround : "transparent"
                Behavior on color {
                    ColorAnimation {
                        duration: Theme.motion.short4
                    }
                }
            }
            contentItem: KitIcon {
                name: entry.glyph
                size: 24
                color: entry.selected ? root.selectedInk : root.ink
                Behavior on color {
                    ColorAnimation {
                        duration: Theme.motion.short4
                    }
                }
            }
        }
    }
}
