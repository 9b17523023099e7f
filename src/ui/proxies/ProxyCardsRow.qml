import QtQuick
import Nelmo

// One row of the list style's grid: a run of members of a group as cards, a row short of the column
// count keeping the other cells empty. Moved to another run, the row keeps its cards and rebinds them.
Row {
    id: root

    property string groupName
    property string groupType
    property string testUrl
    property rowSlice slice
    property bool recycling: false

    readonly property int columns: ProxiesScreen.columns
    readonly property real cellSpacing: 8
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.cellSpacing) / root.columns

    spacing: root.cellSpacing

    Repeater {
        model: RowRange {
            slice: root.slice
        }

        ProxyCard {
            width: root.cellWidth
            height: root.height
            groupName: root.groupName
            groupType: root.groupType
            testUrl: root.testUrl
            recycling: root.recycling
        }
    }
}
