pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The grid's cards in rows of `columns`, `gap` apart; an incomplete last row centred, or at the start
// when `startAligned`. Every row is as high as its highest card.
Item {
    id: root

    required property QtObject model
    required property int columns
    required property real cardWidth
    required property real gap
    property bool startAligned: false
    property real progress: 0
    // The highest card's height: every card takes it.
    property real cardHeight: 0

    readonly property int count: repeater.count
    readonly property int rows: root.columns > 0 ? Math.ceil(root.count / root.columns) : 0

    signal subscribe(string planId)

    function measure() {
        let highest = 0
        for (let index = 0; index < repeater.count; ++index) {
            const item = repeater.itemAt(index)
            if (item) {
                highest = Math.max(highest, item.card.implicitHeight)
            }
        }
        root.cardHeight = highest
    }
    function rowStart(row: int): real {
        const inRow = Math.min(root.columns, root.count - row * root.columns)
        if (root.startAligned || inRow === root.columns) {
            return 0
        }
        return (root.width - inRow * root.cardWidth - (inRow - 1) * root.gap) / 2
    }

    implicitHeight: root.rows > 0 ? root.rows * root.cardHeight + (root.rows - 1) * root.gap : 0
    height: implicitHeight

    Repeater {
        id: repeater

        model: root.model
        onCountChanged: Qt.callLater(root.measure)

        PlanStagger {
            id: cell

            objectName: "planEntry"
            required property int index
            required property string planId
            required property string traffic
            required property string multiplier
            required property string daily
            required property string price
            required property string suffix
            required property bool featured
            required property int position
            readonly property alias card: gridCard
            readonly property int row: Math.floor(cell.index / Math.max(1, root.columns))

            x: root.rowStart(cell.row) + (cell.index % Math.max(1, root.columns)) * (root.cardWidth + root.gap)
            y: cell.row * (root.cardHeight + root.gap)
            width: root.cardWidth
            height: root.cardHeight
            // The hero enters first.
            entry: cell.index + 1
            progress: root.progress

            PlanGridCard {
                id: gridCard

                objectName: "planGridCard"
                width: cell.width
                height: cell.height
                planId: cell.planId
                traffic: cell.traffic
                multiplier: cell.multiplier
                daily: cell.daily
                price: cell.price
                suffix: cell.suffix
                featured: cell.featured
                position: cell.position
                onImplicitHeightChanged: Qt.callLater(root.measure)
                onSubscribe: root.subscribe(cell.planId)
            }
        }
    }
}
