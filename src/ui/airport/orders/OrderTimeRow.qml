import QtQuick
import Nelmo

// A time of an order: a small muted icon and the language's whole line ("Created: %1") with its words in
// muted type and the time in slate.
Row {
    id: root

    required property string iconName
    required property string line
    required property string value

    readonly property real iconSize: 14
    readonly property list<string> words: root.line.split("%1")

    spacing: Theme.space.xSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: root.line.arg(root.value)

    KitIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        size: root.iconSize
        color: Theme.palette.quiet
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.words[0]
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
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: root.words.length > 1 ? root.words[1] : ""
        font: Theme.textTheme.bodySmall.font
        color: Theme.palette.quiet
        Accessible.ignored: true
    }
}
