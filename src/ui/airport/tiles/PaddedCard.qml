import QtQuick
import Nelmo

// A white card of the account and invite pages: its items in a column `padding` in from its edges, as
// wide as `contentWidth`.
Rectangle {
    id: root

    default property alias content: column.data
    readonly property alias contentWidth: column.width
    readonly property real padding: Theme.space.xLarge

    implicitHeight: column.implicitHeight + 2 * root.padding
    radius: Theme.radius.card
    color: Theme.palette.white

    PaddedColumn {
        id: column

        padding: root.padding
    }
}
