import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "PillDropdown"
    when: windowShown
    visible: true
    width: 600
    height: 600

    readonly property var items: [{
            label: "Direct",
            description: "Straight out",
            icon: "fast_forward",
            color: Theme.palette.protectedGreen
        }, {
            label: "Reject"
        }, {
            label: "Match"
        }]

    Component {
        id: pillComponent
        PillDropdown {
            width: 300
            height: 48
            text: "Target"
            items: testCase.items
        }
    }

    function init() {
        failOnWarning(/.?/)
        testCase.Window.window.width = 600
        testCase.Window.window.height = 600
    }
    function openAt(y) {
        const pill = createTemporaryObject(pillComponent, testCase, { x: 100, y: y })
        mouseClick(pill)
        tryCompare(pill.popup, "opened", true)
        return pill
    }
    function test_placement_data() {
        // A window 600 high, a pill 48 high: below it lie 600 - top - 48 - 24.
        return [
            { tag: "at the top: down", top: 20, upward: false },
            { tag: "in the middle, 232 below: down", top: 296, upward: false },
            { tag: "near the bottom, 188 below and more above: up", top: 340, upward: true },
            { tag: "at the bottom: up", top: 520, upward: true }
        ]
    }
    function test_placement(data) {
        const pill = openAt(data.top)
        compare(pill.openedUpward, data.upward)
        const panel = pill.popup
        const pillTop = pill.mapToItem(panel.parent, 0, 0).y
        if (data.upward) {
            fuzzyCompare(panel.y + panel.height, pillTop - 6, 0.5)
        } else {
            fuzzyCompare(panel.y, pillTop + pill.height + 6, 0.5)
        }
        compare(panel.width, pill.width)
        verify(panel.height >= 0 && panel.height <= 360)
    }
    function test_choosing() {
        const pill = openAt(20)
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: pill, signalName: "activated" })
        const list = findChild(pill.popup.contentItem.parent, "pillList") || pill.popup.contentItem
        tryVerify(() => list.itemAtIndex(0) !== null && !isPolishScheduled(list))
        mouseClick(list.itemAtIndex(0))
        tryCompare(pill.popup, "visible", false)
        compare(spy.count, 0, "the chosen item again changes nothing")
        pill.clicked()
        tryCompare(pill.popup, "opened", true)
        mouseClick(list.itemAtIndex(2))
        tryCompare(pill.popup, "visible", false)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 2)
    }
    function test_escapeCloses() {
        const pill = openAt(20)
        keyClick(Qt.Key_Escape)
        tryCompare(pill.popup, "visible", false)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
