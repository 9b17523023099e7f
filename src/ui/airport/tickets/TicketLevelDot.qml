import QtQuick
import Nelmo

// A ticket's priority: a 6 px dot and the label, both in the priority's colour (normal slate, important
// amber, urgent red).
Row {
    id: root

    required property string label
    // 0 normal, 1 important, 2 urgent.
    required property int level

    readonly property real dotSize: 6
    readonly property color tone: root.level === 2 ? Theme.palette.usedUp
                                : root.level === 1 ? Theme.palette.important : Theme.palette.slate

    spacing: Theme.space.small

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.dotSize
        height: root.dotSize
        radius: root.dotSize / 2
        color: root.tone
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        font: Theme.textTheme.labelMedium.font
        color: root.tone
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
}
