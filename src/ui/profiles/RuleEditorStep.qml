import QtQuick
import Nelmo

// A step header of the rule editor: the step's number in a small circle, then its title (which carries
// the number itself in the catalogue).
Row {
    id: root

    required property int number
    required property string title
    property real badgeSize: 22

    spacing: Theme.space.small

    Rectangle {
        width: root.badgeSize
        height: root.badgeSize
        radius: root.badgeSize / 2
        color: Theme.palette.brand
        Accessible.ignored: true

        Text {
            anchors.centerIn: parent
            text: root.number
            font: Theme.textTheme.labelMedium.font
            color: Theme.palette.white
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: Theme.textTheme.titleSmall.font
        color: Theme.palette.title
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
}
