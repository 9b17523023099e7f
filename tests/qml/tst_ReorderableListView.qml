import QtQuick
import QtTest
import Nelmo

// The kit's reorderable list over a plain model: a long press lifts a row whose copy follows the pointer
// over the drop line and lands where it is let go; Alt or Ctrl with an arrow moves the focused row.
TestCase {
    id: testCase
    name: "ReorderableListView"
    when: windowShown
    visible: true
    width: 360
    height: 480

    Component {
        id: listComponent

        ReorderableListView {
            id: list

            width: testCase.width
            height: testCase.height
            model: ListModel {}
            // The model's own move takes the row's index after it left.
            onMoveRequested: (from, to) => {
                const target = to > from ? to - 1 : to
                if (target !== from)
                    list.model.move(from, target, 1)
            }
            decorator: Rectangle {
                id: copy

                property string title
                height: 48
            }
            delegate: ReorderableRow {
                id: row

                required property string name

                height: 48
                onLifted: copy.title = row.name

                Rectangle {
                    objectName: "row_" + row.name
                    anchors.fill: parent
                    focus: true
                    activeFocusOnTab: true
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }
    function openList(names) {
        const list = createTemporaryObject(listComponent, testCase)
        for (const name of names)
            list.model.append({ name: name })
        tryCompare(list, "count", names.length)
        list.forceLayout()
        return list
    }
    function names(list) {
        const shown = []
        for (let index = 0; index < list.model.count; ++index)
            shown.push(list.model.get(index).name)
        return shown
    }
    function row(list, name) {
        return findChild(list, "row_" + name)
    }

    function test_aDraggedRowLandsAtTheDropLine_data() {
        return [
            { tag: "down past the third", from: "a", over: "c", below: true, order: ["b", "c", "a", "d"] },
            { tag: "up to the top", from: "d", over: "a", below: false, order: ["d", "a", "b", "c"] },
            { tag: "back on itself", from: "b", over: "b", below: false, order: ["a", "b", "c", "d"] }
        ]
    }
    function test_aDraggedRowLandsAtTheDropLine(data) {
        const list = openList(["a", "b", "c", "d"])
        const moved = row(list, data.from)
        const over = row(list, data.over)
        const startY = moved.height / 2
        mousePress(moved, 40, startY)
        tryCompare(list, "draggedIndex", names(list).indexOf(data.from))
        compare(list.decorator.title, data.from)
        verify(list.decorator.parent.visible)
        // Just past the middle of the row it is dropped on, in small steps.
        const target = over.mapToItem(moved, 40, over.height / 2 + (data.below ? 4 : -20)).y
        for (let step = 1; step <= 4; ++step)
            mouseMove(moved, 40, startY + (target - startY) * step / 4, -1, Qt.LeftButton)
        mouseRelease(moved, 40, target)
        compare(list.draggedIndex, -1)
        verify(!list.decorator.parent.visible)
        compare(names(list), data.order)
    }

    function test_aTapIsNoLift() {
        const list = openList(["a", "b"])
        mouseClick(row(list, "a"), 40, 10)
        compare(list.draggedIndex, -1)
        compare(names(list), ["a", "b"])
    }

    function test_theFocusedRowMovesFromTheKeyboard_data() {
        return [
            { tag: "Alt down", row: "a", key: Qt.Key_Down, modifiers: Qt.AltModifier, order: ["b", "a", "c"] },
            { tag: "Ctrl up", row: "c", key: Qt.Key_Up, modifiers: Qt.ControlModifier, order: ["a", "c", "b"] },
            { tag: "up at the top", row: "a", key: Qt.Key_Up, modifiers: Qt.AltModifier, order: ["a", "b", "c"] },
            { tag: "down at the end", row: "c", key: Qt.Key_Down, modifiers: Qt.ControlModifier, order: ["a", "b", "c"] },
            { tag: "a plain arrow", row: "a", key: Qt.Key_Down, modifiers: Qt.NoModifier, order: ["a", "b", "c"] }
        ]
    }
    function test_theFocusedRowMovesFromTheKeyboard(data) {
        const list = openList(["a", "b", "c"])
        row(list, data.row).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key, data.modifiers)
        compare(names(list), data.order)
    }

    function test_aMovedRowKeepsTheFocusForTheNextMove() {
        const list = openList(["a", "b", "c"])
        row(list, "a").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        tryVerify(() => row(list, "a").activeFocus)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        compare(names(list), ["b", "c", "a"])
    }
}
