import QtQuick
import Nelmo

// A Material icon by its name ("search", "check_circle"): decoration, hidden from screen readers.
Text {
    id: root

    required property string name
    property real size: 24

    text: root.name
    font.family: Theme.iconFamily
    font.pixelSize: root.size
    width: root.size
    height: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.scheme.onSurfaceVariant
    Accessible.ignored: true
}
