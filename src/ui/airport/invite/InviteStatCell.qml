import QtQuick
import Nelmo

// A figure of the invite page: its icon in a square tinted with the colour, the value large and bold
// (scaled down to fit one line) and the label under it.
Rectangle {
    id: root

    required property string label
    required property string value
    required property color accent
    required property string iconName

    readonly property real padding: Theme.space.xLarge
    readonly property real iconBox: 32

    implicitHeight: column.implicitHeight + 2 * root.padding
    radius: Theme.radius.large
    color: Theme.palette.white
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.space.medium

        Rectangle {
            width: root.iconBox
            height: root.iconBox
            radius: Theme.radius.small
            color: Theme.withAlpha(root.accent, 31)

            KitIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 18
                color: root.accent
            }
        }
        Text {
            width: column.width
            text: root.value
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            font: Theme.textTheme.headlineSmall.withWeight(Font.Bold).font
            color: root.accent
            Accessible.ignored: true
        }
        Text {
            width: column.width
            text: root.label
            elide: Text.ElideRight
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.slate
            Accessible.ignored: true
        }
    }
}
