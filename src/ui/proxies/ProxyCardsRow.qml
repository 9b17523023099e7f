import QtQuick
import Nelmo

// One row of the list style's grid: the members [first, first + count) of a group as cards, a row
// short of the column count keeping the other cells empty.
Row {
    id: root

    required property string groupName
    required property string groupType
    required property string testUrl
    required property int first
    required property int count

    readonly property int columns: ProxiesScreen.columns
    readonly property real cellSpacing: 8
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.cellSpacing) / root.columns

    spacing: root.cellSpacing

    Repeater {
        model: RowRange {
            sourceModel: ProxiesScreen.gridCards(root.groupName)
            first: root.first
            count: root.count
        }

        ProxyCard {
            width: root.cellWidth
            height: root.height
            groupName: root.groupName
            groupType: root.groupType
            testUrl: root.testUrl
        }
    }
}
