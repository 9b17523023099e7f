import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

// The window's one focus ring: drawn around the control the keyboard focused, never after a press of
// the pointer; it follows Tab into a list scrolled to show the control; Return presses the focused button
// as Space does; the arrows move from row to row and across a grid's row, unless the control takes them.
TestCase {
    id: testCase
    name: "FocusRing"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: pageComponent

        Item {
            id: page

            readonly property alias first: first
            readonly property alias list: list
            readonly property alias ring: ring
            property int clicks: 0
            property int ownArrows: 0

            anchors.fill: parent

            Button {
                id: first
                text: "First"
                onClicked: page.clicks++
                // Shown when asked: the popups' layer takes a press while a tool tip shows.
                ToolTip.text: "The first"
            }
            Button {
                objectName: "keysOwner"
                y: 50
                text: "Own arrows"
                Keys.onDownPressed: page.ownArrows++
            }
            // Two cards a row, twenty rows: most below the fold.
            ListView {
                id: list

                y: 100
                width: 200
                height: 100
                clip: true
                model: 20
                delegate: Row {
                    required property int index

                    Repeater {
                        model: 2

                        Button {
                            required property int index

                            objectName: "row" + parent.index + "card" + index
                            width: 100
                            height: 40
                            text: objectName
                            activeFocusOnTab: true
                        }
                    }
                }
            }
            FocusRing {
                id: ring
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }
    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase)
        tryVerify(() => page.list.itemAtIndex(0) !== null)
        return page
    }
    function focused() {
        return testCase.Window.window.activeFocusItem
    }
    function ringShape(page) {
        return findChild(page.ring, "focusRing")
    }

    function test_ringFollowsTheKeyboardOnly() {
        const page = makePage()
        page.first.forceActiveFocus(Qt.MouseFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Backtab)
        compare(focused(), page.first)
        tryCompare(ringShape(page), "visible", true)
        const shape = ringShape(page)
        const around = page.first.mapToItem(shape.parent, 0, 0)
        verify(shape.x < around.x && shape.y < around.y)
        verify(shape.x + shape.width > around.x + page.first.width)
        verify(shape.y + shape.height > around.y + page.first.height)

        mouseClick(page.first)
        tryCompare(ringShape(page), "visible", false)
    }

    function test_aPressHidesTheRingUnderAToolTip() {
        const page = makePage()
        page.first.forceActiveFocus(Qt.MouseFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Backtab)
        tryCompare(ringShape(page), "visible", true)
        page.first.ToolTip.visible = true
        tryVerify(() => page.first.ToolTip.toolTip.opened)
        mouseClick(page.first)
        tryCompare(ringShape(page), "visible", false)
    }

    function test_tabIntoAListScrollsTheControlIntoView() {
        const page = makePage()
        page.first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        compare(focused().objectName, "row0card0")
        for (let step = 0; step < 6; ++step) {
            keyClick(Qt.Key_Down)
        }
        compare(focused().objectName, "row6card0")
        const shown = focused().mapToItem(page.list, 0, 0)
        verify(shown.y >= 0 && shown.y + focused().height <= page.list.height, "row 6 is in view")
        tryCompare(ringShape(page), "visible", true)
    }

    function test_arrowsMoveWithinTheList_data() {
        return [
            { tag: "down", key: Qt.Key_Down, from: "row1card1", to: "row2card1" },
            { tag: "up", key: Qt.Key_Up, from: "row1card1", to: "row0card1" },
            { tag: "right", key: Qt.Key_Right, from: "row1card0", to: "row1card1" },
            { tag: "left", key: Qt.Key_Left, from: "row1card1", to: "row1card0" },
            { tag: "right at the row's end", key: Qt.Key_Right, from: "row1card1", to: "row1card1" },
            { tag: "up at the top", key: Qt.Key_Up, from: "row0card0", to: "row0card0" }
        ]
    }
    function test_arrowsMoveWithinTheList(data) {
        const page = makePage()
        findChild(page.list, data.from).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(focused().objectName, data.to)
    }

    function test_controlKeepsTheKeysItTakes() {
        const page = makePage()
        findChild(page, "keysOwner").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(page.ownArrows, 1)
        compare(focused().objectName, "keysOwner")
    }

    function test_returnPressesTheFocusedButton_data() {
        return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter },
                { tag: "space", key: Qt.Key_Space }]
    }
    function test_returnPressesTheFocusedButton(data) {
        const page = makePage()
        page.first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(page.clicks, 1)
    }
}
