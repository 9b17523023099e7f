pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A light dashed line across the width: one 5 by 1 dash for every whole 9 px, at least 1 and at most
// 200, spread evenly. Painted as one item: a tile of the order list would otherwise carry dozens of
// items for its rule, each drawn on its own every frame the list moves.
Canvas {
    id: root

    readonly property real dashWidth: 5
    readonly property real dashPitch: 9
    readonly property int maxDashes: 200
    readonly property int dashes: Math.max(1, Math.min(root.maxDashes, Math.floor(root.width / root.dashPitch)))
    readonly property color dashColor: Theme.palette.divider

    // Where the dash of `index` starts: the first at the left edge, the last ending at the right one.
    function dashX(index: int): real {
        return root.dashes > 1 ? index * (root.width - root.dashWidth) / (root.dashes - 1) : 0
    }

    implicitHeight: 1
    Accessible.ignored: true
    onWidthChanged: root.requestPaint()
    onPaint: {
        const context = root.getContext("2d")
        context.clearRect(0, 0, root.width, root.height)
        context.fillStyle = root.dashColor
        for (let index = 0; index < root.dashes; ++index)
            context.fillRect(root.dashX(index), 0, root.dashWidth, 1)
    }
}
