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
    // Cards made so far, a few a frame in the entrance's order: the frame after the plans arrive makes
    // none of the grid's, and every card is made long before its turn (105 ms apart) to enter.
    property int made: 0
    readonly property int madePerFrame: 2

    readonly property int count: repeater.count
    readonly property int rows: root.columns > 0 ? Math.ceil(root.count / root.columns) : 0

    signal subscribe(string planId)

    function measure() {
        let highest = 0
        for (let index = 0; index < repeater.count; ++index) {
            const item = repeater.itemAt(index)
            if (item && item.card) {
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
    // The entrance starts again when the plans load again: their new cards are made a few a frame too.
    onProgressChanged: {
        if (root.progress === 0)
            root.made = 0
    }

    FrameAnimation {
        running: root.made < root.count
        onTriggered: root.made = Math.min(root.count, root.made + root.madePerFrame)
    }
    Repeater {
        id: repeater

        model: root.model
        onCountChanged: Qt.callLater(root.measure)

        PlanGridEntry {
            id: entry

            objectName: "planEntry"
            columns: root.columns
            made: entry.index < root.made
            x: root.rowStart(entry.row) + entry.column * (root.cardWidth + root.gap)
            y: entry.row * (root.cardHeight + root.gap)
            width: root.cardWidth
            height: root.cardHeight
            progress: root.progress
            onCardResized: Qt.callLater(root.measure)
            onSubscribe: planId => root.subscribe(planId)
        }
    }
}
