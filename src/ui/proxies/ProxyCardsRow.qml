import QtQuick
import Nelmo

// One row of the list style's grid: a run of members of a group as cards, a row short of the column
// count keeping the other cells empty (their cards kept, hidden). Moved to another run, the row keeps
// its cards and rebinds them. Hidden or waiting in the list's pool, its cards do not watch their
// members' delays; they catch up when the row is shown again.
Row {
    id: root

    property string groupName
    property string groupType
    property string testUrl
    property rowSlice slice
    property bool recycling: false
    property bool pooled: false

    readonly property int columns: ProxiesScreen.columns
    readonly property real cellSpacing: 8
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.cellSpacing) / root.columns

    spacing: root.cellSpacing

    Repeater {
        model: RowRange {
            id: range
            slice: root.slice
            watching: root.visible && !root.pooled
            // A shorter run (the end of a region) hides the cards it does not need instead of dropping
            // them, so that the next full run does not make them again.
            keepsRows: true
        }

        ProxyCard {
            required property int index

            visible: index < range.shown
            width: root.cellWidth
            height: root.height
            groupName: root.groupName
            groupType: root.groupType
            testUrl: root.testUrl
            recycling: root.recycling
        }
    }
}
