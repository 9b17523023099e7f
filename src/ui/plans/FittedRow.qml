import QtQuick
import Nelmo

// A row of texts on one line, scaled down (never up) to fit its width, from its left edge.
Item {
    id: root

    default property alias texts: row.data

    implicitHeight: row.implicitHeight * row.scale
    implicitWidth: row.implicitWidth

    Row {
        id: row

        spacing: Theme.space.xxSmall
        transformOrigin: Item.TopLeft
        scale: row.implicitWidth > 0 ? Math.min(1, root.width / row.implicitWidth) : 1
    }
}
