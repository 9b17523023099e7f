import QtQuick
import Nelmo

// A small tag of a rule card: its text in a colour on that colour's tint.
Rectangle {
    id: root

    required property string text
    required property color textColor
    property color fill: Theme.withAlpha(root.textColor, 36)

    implicitWidth: tagText.implicitWidth + 2 * Theme.space.small
    implicitHeight: 24
    radius: Theme.radius.small
    color: root.fill
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        id: tagText

        anchors.centerIn: parent
        text: root.text
        font: Theme.textTheme.labelSmall.font
        color: root.textColor
        Accessible.ignored: true
    }
}
