import QtQuick
import Nelmo

// A column `padding` in from its parent's sides and top, its items `Theme.space.large` apart; the parent
// is as tall as the column and twice the padding.
Column {
    id: root

    property real padding: Theme.space.xLarge

    x: root.padding
    y: root.padding
    width: root.parent ? root.parent.width - 2 * root.padding : 0
    spacing: Theme.space.large
}
