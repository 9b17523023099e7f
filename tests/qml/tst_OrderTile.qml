import QtQuick
import QtTest
import Nelmo

// An order tile: only a pending order has "Cancel order" and "Pay", and its card takes no press; a
// press on any other order's card copies its trade number. The cycle shows only when it has a label;
// the status pill takes the status's colour; the dashed rule has one dash per 9 px, 1 to 200, spread
// from edge to edge.
TestCase {
    id: testCase
    name: "OrderTile"
    when: windowShown
    visible: true
    width: 640
    height: 400

    Component {
        id: tileComponent

        OrderTile {
            width: 600
            tradeNo: "2024010112000001"
            title: "Plan #3"
            cycleLabel: "Yearly"
            amount: "$7.00"
            statusLabel: "Completed"
            statusTone: 3
            pending: false
            created: "Jan 5, 2025 14:03"
            paid: "—"
        }
    }
    Component {
        id: ruleComponent

        DashedRule {}
    }
    TextEdit {
        id: pasted
    }

    function initTestCase() {
        Localization.load("en")
    }
    function cleanup() {
        AppToast.hide()
        AppToast.exitFinished()
    }
    function findText(item, text) {
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function test_buttonsOnlyWhenPending_data() {
        return [
            { tag: "pending", tone: 0, pending: true },
            { tag: "completed", tone: 3, pending: false },
            { tag: "status 7", tone: 1, pending: false }
        ]
    }
    function test_buttonsOnlyWhenPending(data) {
        const tile = createTemporaryObject(tileComponent, testCase, { statusTone: data.tone, pending: data.pending })
        compare(findText(tile, "Cancel order") !== null, data.pending)
        compare(findText(tile, "Pay") !== null, data.pending)
    }

    function test_pressOnTheCard_data() {
        return [
            { tag: "completed: copies", pending: false, toast: "Order number copied" },
            { tag: "pending: nothing", pending: true, toast: "" }
        ]
    }
    function test_pressOnTheCard(data) {
        Clipboard.copy("before")
        cleanup()
        const tile = createTemporaryObject(tileComponent, testCase, { pending: data.pending, statusTone: data.pending ? 0 : 3 })
        mouseClick(tile, tile.width - 20, 20)
        compare(AppToast.present ? AppToast.message : "", data.toast)
        pasted.text = ""
        pasted.paste()
        compare(pasted.text, data.pending ? "before" : "2024010112000001")
    }

    function test_cycleOnlyWithALabel_data() {
        return [
            { tag: "with", cycle: "Yearly", separator: true },
            { tag: "without", cycle: "", separator: false }
        ]
    }
    function test_cycleOnlyWithALabel(data) {
        const tile = createTemporaryObject(tileComponent, testCase, { cycleLabel: data.cycle })
        compare(findText(tile, " · ") !== null, data.separator)
    }

    function test_pillColour_data() {
        return [
            { tag: "pending", tone: 0, colour: Theme.palette.orderPending },
            { tag: "slate", tone: 1, colour: Theme.palette.slate },
            { tag: "cancelled", tone: 2, colour: Theme.palette.quiet },
            { tag: "completed", tone: 3, colour: Theme.palette.orderCompleted }
        ]
    }
    function test_pillColour(data) {
        const tile = createTemporaryObject(tileComponent, testCase, { statusTone: data.tone })
        compare(tile.accent, data.colour)
    }

    function test_dashes_data() {
        return [
            { tag: "narrower than a pitch", width: 4, dashes: 1, lastX: 0 },
            { tag: "90 px", width: 90, dashes: 10, lastX: 85 },
            { tag: "wide", width: 5000, dashes: 200, lastX: 4995 }
        ]
    }
    function test_dashes(data) {
        const rule = createTemporaryObject(ruleComponent, testCase, { width: data.width })
        compare(rule.dashes, data.dashes)
        // Spread from edge to edge.
        compare(rule.dashX(0), 0)
        compare(rule.dashX(data.dashes - 1), data.lastX)
    }
}
