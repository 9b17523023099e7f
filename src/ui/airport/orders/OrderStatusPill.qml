import QtQuick
import Nelmo

// An order's status: a dot and the label in the status colour on a pill of that colour at 12 %.
Rectangle {
    id: root

    required property string label
    required property color accent

    readonly property real dotSize: 6
    readonly property real horizontalPadding: 10
    readonly property real verticalPadding: 4

    implicitWidth: row.implicitWidth + 2 * root.horizontalPadding
    implicitHeight: row.implicitHeight + 2 * root.verticalPadding
    radius: height / 2
    color: Theme.withAlpha(root.accent, 31)
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.space.small

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: root.accent
        }
        Text {
            text: root.label
            font: Theme.textTheme.labelMedium.withWeight(Font.DemiBold).font
            color: root.accent
            Accessible.ignored: true
        }
    }
}
