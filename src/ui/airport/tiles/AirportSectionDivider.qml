import QtQuick
import Nelmo

// The line between two tiles of a card, starting under the tiles' text.
Item {
    id: root

    readonly property real indent: 68

    width: parent ? parent.width : 0
    height: 1
    Accessible.ignored: true

    Rectangle {
        x: root.indent
        width: root.width - root.indent
        height: 1
        color: Qt.alpha(Theme.scheme.outlineVariant, 0.4)
    }
}
