pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A row of a `ReorderableListView`, its delegate around the screen's own row item. A long press in its
// pointer area lifts it (`lifted` asks the owner to dress the list's decorator as this row) and a tap
// there is `clicked`; Alt or Ctrl with an arrow moves it while it has the focus. The focused row is the
// list's current row, so the focus stays with it when rows move.
FocusScope {
    id: root

    required property int index
    // The part of the row a press lifts it from: the row less these insets at its sides (a handle at the
    // end, or the row less a control of its own).
    property real pointerLeftInset: 0
    property real pointerRightInset: 0

    readonly property ReorderableListView list: root.ListView.view as ReorderableListView
    readonly property bool dragged: root.list !== null && root.list.draggedIndex === root.index

    signal clicked
    signal lifted

    // One place up (-1) or down (1); nothing at the list's ends.
    function moveBy(step: int) {
        root.list.moveBy(root.index, step)
    }

    width: root.list ? root.list.rowWidth : 0
    opacity: root.dragged ? 0 : 1
    onActiveFocusChanged: {
        if (root.activeFocus)
            root.list.currentIndex = root.index
    }
    Keys.onPressed: event => {
        const moves = event.modifiers & (Qt.AltModifier | Qt.ControlModifier)
        if (!moves || (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)) {
            event.accepted = false
            return
        }
        // Taken, or the list would move its current row as well.
        event.accepted = true
        root.moveBy(event.key === Qt.Key_Up ? -1 : 1)
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        anchors.leftMargin: root.pointerLeftInset
        anchors.rightMargin: root.pointerRightInset
        z: 1
        pressAndHoldInterval: Theme.motion.long1
        preventStealing: root.dragged
        onClicked: root.clicked()
        onPressAndHold: mouse => {
            root.lifted()
            const grabY = pointer.mapToItem(root, mouse.x, mouse.y).y
            root.list.lift(root.index, root.y, grabY, pointer.mapToItem(null, mouse.x, mouse.y).y)
        }
        onPositionChanged: mouse => {
            if (!root.dragged)
                return
            root.list.pointerSceneY = pointer.mapToItem(null, mouse.x, mouse.y).y
            root.list.follow()
        }
        onReleased: {
            if (root.dragged)
                root.list.drop()
        }
        onCanceled: {
            if (root.dragged)
                root.list.cancelDrag()
        }
    }
}
