import QtQuick
import Nelmo

// The empty state of a list page: the label centred (bold, light medium title), 32 in from the sides,
// placed a quarter of the way from the middle to the top.
Item {
    id: root

    required property string label

    Text {
        id: text
        x: 32
        width: root.width - 64
        y: (root.height - height) * 0.375
        text: root.label
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.textTheme.titleMedium.toBold().font
        color: Theme.textTheme.titleMedium.toLight().color
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
}
