pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// An empty list's notice, a little above the middle of its area.
Item {
    id: root

    required property string text

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        // A quarter of the way from the middle to the top.
        y: (root.height - height) / 2 * 0.75
        text: root.text
        font: Theme.textTheme.titleMedium.font
        color: Theme.scheme.onSurfaceVariant
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }
}
