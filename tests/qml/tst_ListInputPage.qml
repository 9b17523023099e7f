import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../support/qml/waits.js" as Waits

TestCase {
    id: testCase
    name: "ListInputPage"
    when: windowShown
    visible: true
    width: 420
    height: 640

    Item {
        id: backdrop
        anchors.fill: parent
    }
    OverlayHost {
        id: host
        anchors.fill: parent
        backdrop: backdrop
    }
    Component {
        id: pageComponent
        ListInputPage {
            width: testCase.width
            height: testCase.height
            title: "Bypass domains"
        }
    }
    SignalSpy {
        id: done
        signalName: "done"
    }

    function init() {
        failOnWarning(/.?/)
    }
    function cleanup() {
        while (host.topRoute) {
            const route = host.topRoute
            route.closeWith(undefined)
            tryVerify(() => host.topRoute !== route)
        }
    }
    function openPage(items) {
        const page = createTemporaryObject(pageComponent, testCase, { items: items })
        done.clear()
        done.target = page
        tryVerify(() => Waits.laidOut(page, isPolishScheduled))
        return page
    }
    function find(item, test) {
        if (item.visible && test(item)) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = find(item.children[index], test)
            if (found) {
                return found
            }
        }
        return null
    }
    function button(page, text) {
        return find(page, item => item.text === text && item.clicked !== undefined)
    }
    // The bar's icon button named `name`, once the bar has laid out its shown buttons.
    function iconButton(page, name) {
        tryVerify(() => Waits.laidOut(page, isPolishScheduled))
        return find(page, item => item.iconName !== undefined && item.text === name)
    }
    function row(page, text) {
        return find(page, item => item.isSelecting !== undefined && item.title === text && !item.isDecorator)
    }
    function dialogTexts() {
        const texts = []
        const walk = item => {
            if (!item.visible) {
                return
            }
            if (typeof item.text === "string" && item.text !== "") {
                texts.push(item.text)
            }
            for (let index = 0; index < item.children.length; ++index) {
                walk(item.children[index])
            }
        }
        walk(host.topRoute.contentItem)
        return texts
    }
    function type(text) {
        for (const character of text) {
            keyClick(character)
        }
    }
    function confirmDialog() {
        const route = host.topRoute
        mouseClick(find(route.contentItem, item => item.text === "Confirm" && item.clicked !== undefined))
    }
    function waitForDialog() {
        tryVerify(() => host.topRoute !== null && host.topRoute.opened)
        return host.topRoute
    }

    function test_addingChecksTheValue_data() {
        return [
            { tag: "a present value", typed: "a", error: "Current Value already exists", items: ["a", "b"] },
            { tag: "an empty value", typed: "", error: "Value cannot be empty", items: ["a", "b"] },
            { tag: "a new value", typed: "c", error: "", items: ["a", "b", "c"] }
        ]
    }
    function test_addingChecksTheValue(data) {
        const page = openPage(["a", "b"])
        mouseClick(button(page, "Add"))
        const route = waitForDialog()
        type(data.typed)
        confirmDialog()
        if (data.error !== "") {
            verify(dialogTexts().indexOf(data.error) >= 0, dialogTexts().join("|"))
            verify(route.opened)
        } else {
            tryVerify(() => host.topRoute === null)
        }
        compare(page.editor.items, data.items)
    }

    function test_editingARowUnchangedIsAccepted() {
        const page = openPage(["a", "b"])
        mouseClick(row(page, "a"), 40, 20)
        const route = waitForDialog()
        confirmDialog()
        tryVerify(() => host.topRoute === null)
        compare(page.editor.items, ["a", "b"])
        mouseClick(row(page, "b"), 40, 20)
        waitForDialog()
        keyClick(Qt.Key_Backspace)
        type("x")
        confirmDialog()
        tryVerify(() => host.topRoute === null)
        compare(page.editor.items, ["a", "x"])
    }

    function test_dragTheFirstRowBelowTheThird() {
        const page = openPage(["a", "b", "c", "d"])
        const first = row(page, "a")
        const third = row(page, "c")
        mousePress(first, 40, first.height / 2)
        wait(700)
        // Down to just past the middle of the third row.
        const target = third.mapToItem(first, 40, third.height / 2 + 4)
        mouseMove(first, 40, first.height / 2 + (target.y - first.height / 2) / 2, -1, Qt.LeftButton)
        mouseMove(first, 40, target.y, -1, Qt.LeftButton)
        mouseRelease(first, 40, target.y)
        compare(page.editor.items, ["b", "c", "a", "d"])
    }

    function test_rowsMoveFromTheKeyboard_data() {
        return [
            { tag: "down", row: "a", key: Qt.Key_Down, items: ["b", "a", "c"] },
            { tag: "up", row: "c", key: Qt.Key_Up, items: ["a", "c", "b"] },
            { tag: "up at the top", row: "a", key: Qt.Key_Up, items: ["a", "b", "c"] },
            { tag: "down at the end", row: "c", key: Qt.Key_Down, items: ["a", "b", "c"] }
        ]
    }
    function test_rowsMoveFromTheKeyboard(data) {
        const page = openPage(["a", "b", "c"])
        row(page, data.row).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key, Qt.ControlModifier)
        compare(page.editor.items, data.items)
        // The moved row keeps the focus: a second move takes it on.
        verify(row(page, data.row).activeFocus)
    }

    function test_rowsMoveByAScreenReadersActions_data() {
        return [
            { tag: "down", row: "a", action: "Scroll Down", items: ["b", "a", "c"] },
            { tag: "up", row: "c", action: "Scroll Up", items: ["a", "c", "b"] }
        ]
    }
    function test_rowsMoveByAScreenReadersActions(data) {
        const page = openPage(["a", "b", "c"])
        const moved = row(page, data.row)
        verify(AccessibleProbe.read(moved).actions.indexOf(data.action) >= 0)
        verify(AccessibleProbe.act(moved, data.action))
        compare(page.editor.items, data.items)
    }

    function test_resetButton_data() {
        return [
            { tag: "declined", answer: "Cancel", items: ["a", "b", "c"] },
            { tag: "confirmed", answer: "Confirm", items: ["a", "b"] }
        ]
    }
    function test_resetButton(data) {
        const page = openPage(["a", "b"])
        compare(iconButton(page, "Reset"), null)
        page.editor.add("c")
        verify(iconButton(page, "Reset") !== null)
        // Not while selecting.
        page.editor.toggleSelected("a")
        compare(iconButton(page, "Reset"), null)
        page.editor.toggleSelected("a")
        mouseClick(iconButton(page, "Reset"))
        waitForDialog()
        verify(dialogTexts().indexOf("The current page has changes. Are you sure you want to reset?") >= 0)
        mouseClick(find(host.topRoute.contentItem, item => item.text === data.answer && item.clicked !== undefined))
        tryVerify(() => host.topRoute === null)
        compare(page.editor.items, data.items)
    }

    function test_selectionAndBack() {
        const page = openPage(["a", "b"])
        mouseClick(find(row(page, "a"), item => item.text === "a" && item.toggled !== undefined))
        verify(page.editor.selecting)
        // In selection mode a tap on a row selects it too.
        mouseClick(row(page, "b"), 40, 20)
        compare(host.topRoute, null)
        mouseClick(button(page, "Select all"))
        verify(!page.editor.selecting)
        mouseClick(button(page, "Add"))
        waitForDialog()
        keyClick(Qt.Key_Escape)
        tryVerify(() => host.topRoute === null)
        page.editor.toggleSelected("a")
        // The first back only clears the selection; the next leaves with the list.
        page.back()
        verify(!page.editor.selecting)
        compare(done.count, 0)
        page.back()
        compare(done.count, 1)
        compare(done.signalArguments[0][0], ["a", "b"])
    }

    function test_deletingEveryRowShowsNoData() {
        const page = openPage(["a", "b"])
        page.editor.selectAll()
        mouseClick(iconButton(page, "Delete"))
        compare(page.editor.count, 0)
        verify(find(page, item => item.text === "No data") !== null)
    }
}
