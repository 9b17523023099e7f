import QtQuick
import Nelmo

// A scrolling column of a page: its items one under another, `spacing` apart and `padding` from the
// page's sides and ends; it stops at its ends. An item as wide as the column binds to `columnWidth`.
Flickable {
    id: root

    property real padding: Theme.space.xLarge
    property alias spacing: column.spacing
    default property alias content: column.data
    readonly property alias columnWidth: column.width

    contentHeight: column.implicitHeight + 2 * root.padding
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    PaddedColumn {
        id: column

        width: root.width - 2 * root.padding
        padding: root.padding
    }
}
