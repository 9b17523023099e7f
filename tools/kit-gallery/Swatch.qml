import QtQuick
import Nelmo

// A colour with its name and value.
Column {
    id: root

    required property string name
    property color color

    width: 104
    spacing: Theme.space.xxSmall

    Rectangle {
        width: root.width
        height: 36
        radius: Theme.radius.small
        color: root.color
        border.color: Theme.scheme.outline
    }
    Text {
        width: root.width
        text: root.name
        elide: Text.ElideRight
        font: Theme.textTheme.labelSmall.font
        color: Theme.scheme.onSurface
    }
    Text {
        text: root.color.toString().toUpperCase()
        font: Theme.textTheme.labelSmall.toJetBrainsMono().font
        color: Theme.scheme.onSurfaceVariant
    }
}
