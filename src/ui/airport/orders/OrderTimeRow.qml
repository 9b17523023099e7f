import QtQuick
import Nelmo

// A time of an order: a small muted icon, the label and ": " in muted type, the time in slate.
Row {
    id: root

    required property string iconName
    required property string label
    required property string value

    readonly property real iconSize: 14

    spacing: Theme.space.xSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value

    KitIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        size: root.iconSize
        color: Theme.palette.quiet
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label + ": "
        font: Theme.textTheme.bodySmall.font
        color: Theme.palette.quiet
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        font: Theme.textTheme.bodySmall.font
        color: Theme.palette.slate
        Accessible.ignored: true
    }
}
