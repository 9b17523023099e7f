pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A list whose rows the user puts in order. Its delegate is a `ReorderableRow`: a long press lifts the
// row, whose copy (`decorator`) follows the pointer a little larger over a line at the slot it would land
// in, and it lands where it is let go; Alt or Ctrl with an arrow moves the focused row one place. The list
// only asks: `moveRequested` names the row and the slot (0 to the row count), and the model moves it.
ListView {
    id: root

    // The lifted copy of a row, dressed by the row's `lifted` handler; the list places and sizes it.
    property Item decorator: null
    // A page the list stands in, as tall as its rows, that scrolls by itself while a row is held near its
    // edges; none for a list that scrolls itself.
    property Flickable scroller: null
    // How far the drop line stays from the rows' sides.
    property real dropLineInset: 0

    // The row being dragged (-1 for none) and the slot it would land in.
    property int draggedIndex: -1
    property int dropSlot: -1
    // Where the pointer is in the window while a row is dragged.
    property real pointerSceneY: 0

    readonly property real rowWidth: root.width - root.leftMargin - root.rightMargin
    readonly property real liftedScale: 1.02
    readonly property int liftDuration: Theme.motion.medium1
    readonly property real edgeZone: Theme.measure.ap(48)
    // How fast the page scrolls with the pointer deep in an edge zone.
    readonly property real autoScrollVelocity: 50

    signal moveRequested(int from, int to)

    // One row up (-1) or down (1); nothing at the list's ends.
    function moveBy(index: int, step: int) {
        const to = index + step
        if (index < 0 || to < 0 || to >= root.count)
            return
        root.moveRequested(index, step < 0 ? to : to + 1)
        root.positionViewAtIndex(to, ListView.Contain)
    }
    function slotAt(contentY: real): int {
        const index = root.indexAt(root.width / 2, contentY)
        if (index < 0)
            return contentY < root.originY + root.topMargin ? 0 : root.count
        const row = root.itemAtIndex(index)
        return contentY > row.y + row.height / 2 ? index + 1 : index
    }
    // Lifts the row at `index`, whose top is at `rowY`, held `grabY` below its top with the pointer at
    // `sceneY` in the window.
    function lift(index: int, rowY: real, grabY: real, sceneY: real) {
        root.draggedIndex = index
        root.dropSlot = index
        root.pointerSceneY = sceneY
        lifted.grabOffset = grabY
        lifted.y = rowY
        liftAnimation.restart()
    }
    // The lifted row follows the pointer, also while the page scrolls under it.
    function follow() {
        const y = root.contentItem.mapFromItem(null, 0, root.pointerSceneY).y
        lifted.y = y - lifted.grabOffset
        root.dropSlot = root.slotAt(lifted.y + lifted.height / 2)
    }
    function drop() {
        const from = root.draggedIndex
        root.draggedIndex = -1
        root.moveRequested(from, root.dropSlot)
    }
    function cancelDrag() {
        root.draggedIndex = -1
    }
    // How deep the pointer is in the page's top (negative) or bottom (positive) edge zone, -1 to 1.
    function edgeDepth(): real {
        const y = root.scroller.mapFromItem(null, 0, root.pointerSceneY).y
        if (y < root.edgeZone)
            return -Math.min(1, (root.edgeZone - y) / root.edgeZone)
        const bottom = root.scroller.height - root.edgeZone
        return y > bottom ? Math.min(1, (y - bottom) / root.edgeZone) : 0
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: root.draggedIndex < 0
    onDecoratorChanged: {
        if (root.decorator)
            root.decorator.width = Qt.binding(() => lifted.width)
    }

    // A screen reader reads a moved row in its new place.
    ShownOrderKeeper {
        content: root.contentItem
    }
    // Where the lifted row would land.
    Rectangle {
        visible: root.draggedIndex >= 0
        parent: root.contentItem
        x: root.dropLineInset
        width: root.rowWidth - 2 * root.dropLineInset
        height: 2
        color: Theme.scheme.primary
        y: {
            if (root.dropSlot < 0 || root.count === 0)
                return 0
            const last = root.dropSlot >= root.count
            const item = root.itemAtIndex(last ? root.count - 1 : root.dropSlot)
            return item ? (last ? item.y + item.height : item.y) - 1 : 0
        }
    }
    Item {
        id: lifted

        property real grabOffset: 0
        // 0 at rest, 1 lifted.
        property real rise: 0

        parent: root.contentItem
        visible: root.draggedIndex >= 0
        z: 2
        width: root.rowWidth
        height: root.decorator ? root.decorator.height : 0
        scale: 1 + (root.liftedScale - 1) * lifted.rise
        children: root.decorator ? [root.decorator] : []

        NumberAnimation {
            id: liftAnimation

            target: lifted
            property: "rise"
            from: 0
            to: 1
            duration: root.liftDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeInOut
        }
    }
    // Scrolls the page while the dragged row is held in an edge zone.
    FrameAnimation {
        running: root.draggedIndex >= 0 && root.scroller !== null
        onTriggered: {
            const depth = root.edgeDepth()
            if (depth === 0)
                return
            const scroller = root.scroller
            const step = depth * root.autoScrollVelocity * frameTime * 10
            const top = scroller.originY
            const bottom = Math.max(top, scroller.contentHeight - scroller.height + top)
            scroller.contentY = Math.max(top, Math.min(bottom, scroller.contentY + step))
            root.follow()
        }
    }
}
