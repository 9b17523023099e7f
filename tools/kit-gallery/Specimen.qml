import QtQuick
import Nelmo

// A component shown in one state, captioned with the state.
Column {
    id: root

    required property string caption
    default property alias content: holder.data

    spacing: Theme.space.small

    Text {
        text: root.caption
        font: Theme.textTheme.labelMedium.font
        color: Theme.scheme.onSurfaceVariant
    }
    Item {
        id: holder
        width: childrenRect.width
        height: childrenRect.height
    }
}
