import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "Popups"
    when: windowShown
    visible: true
    width: 900
    height: 600

    property var ran: []

    FocusRing {
        id: ring
    }
    // Moved after a box in it is made, as a list lays out its rows after making them.
    Item {
        id: holder
    }

    Component {
        id: boxComponent
        CommonPopupBox {
            id: box
            width: 48
            height: 48
            entries: [
                PopupMenuEntry {
                    label: "Edit"
                    icon: "edit"
                    action: () => testCase.ran.push("edit:" + box.popup.opened)
                },
                PopupMenuEntry {
                    label: "Unavailable"
                },
                PopupMenuEntry {
                    label: "More"
                    subEntries: [
                        PopupMenuEntry {
                            label: "Copy link"
                            action: () => testCase.ran.push("copy")
                        },
                        PopupMenuEntry {
                            label: "Export"
                            action: () => testCase.ran.push("export")
                        }
                    ]
                },
                PopupMenuEntry {
                    label: "Share"
                    subEntries: [
                        PopupMenuEntry {
                            label: "By mail"
                            action: () => testCase.ran.push("mail")
                        }
                    ]
                },
                PopupMenuEntry {
                    label: "Delete"
                    danger: true
                    action: () => testCase.ran.push("delete")
                }
            ]
            IconButton {
                iconName: "more_vert"
                text: "More actions"
                onClicked: box.open()
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
        testCase.ran = []
        testCase.Window.window.width = 900
        testCase.Window.window.height = 600
        holder.x = 0
        holder.y = 0
    }
    function openBoxAt(x, y) {
        const box = createTemporaryObject(boxComponent, testCase, { x: x, y: y })
        box.open()
        tryCompare(box.popup, "opened", true)
        return box
    }
    function buttonLabelled(item, label) {
        if (item.visible && item.entry !== undefined && item.entry.label === label) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = buttonLabelled(item.children[index], label)
            if (found) {
                return found
            }
        }
        return null
    }

    function test_placement_data() {
        return [
            { tag: "room everywhere: right edge on the button's", x: 400, y: 100, right: 448, top: 92 },
            { tag: "near the right edge: 16 away from it", x: 860, y: 100, right: 884, top: 92 },
            { tag: "at the top: not above the window", x: 400, y: 0, right: 448, top: 0 },
            { tag: "near the bottom: 16 above it", x: 400, y: 560, right: 448, bottom: 584 },
            { tag: "at the left edge: not beyond it", x: 0, y: 100, left: 0, top: 92 }
        ]
    }
    function test_placement(data) {
        const card = openBoxAt(data.x, data.y).popup
        if (data.right !== undefined) {
            compare(card.x + card.width, data.right)
        }
        if (data.left !== undefined) {
            compare(card.x, data.left)
        }
        if (data.top !== undefined) {
            compare(card.y, data.top)
        }
        if (data.bottom !== undefined) {
            compare(card.y + card.height, data.bottom)
        }
    }

    function test_theCardFollowsItsButtonWhenTheWindowShrinks() {
        const card = openBoxAt(700, 100).popup
        compare(card.x + card.width, 748)
        testCase.Window.window.width = 700
        tryCompare(card, "x", 700 - 16 - card.width)
    }

    function test_theCardOpensBesideItsButtonWhereverTheButtonWentSinceItWasMade() {
        const box = createTemporaryObject(boxComponent, holder, { x: 400, y: 100 })
        holder.x = -100
        holder.y = 200
        box.open()
        tryCompare(box.popup, "opened", true)
        compare(box.popup.x + box.popup.width, 348)
        compare(box.popup.y, 292)
    }

    function test_aClosingMenuTakesNoPress() {
        const box = openBoxAt(400, 100)
        const edit = buttonLabelled(box.popup.contentItem, "Edit")
        keyClick(Qt.Key_Escape)
        verify(box.popup.visible)
        mouseClick(edit)
        compare(testCase.ran, [])
        tryCompare(box, "isOpen", false)
    }

    function test_entryLooks() {
        const card = openBoxAt(400, 100).popup
        const edit = buttonLabelled(card.contentItem, "Edit")
        const unavailable = buttonLabelled(card.contentItem, "Unavailable")
        const remove = buttonLabelled(card.contentItem, "Delete")
        verify(edit.enabled)
        compare(edit.foreground, Theme.scheme.onSurface)
        verify(!unavailable.enabled)
        compare(unavailable.foreground, Theme.withAlpha(Theme.scheme.onSurface, 77))
        compare(remove.foreground, Theme.scheme.onError)
        compare(remove.fill, Theme.scheme.error)
        // A press on the dimmed entry does nothing.
        mouseClick(unavailable)
        verify(card.opened)
        compare(testCase.ran, [])
    }

    // The card and its entries are drawn by every renderer, with the card's rounded corners (a rounding mask
    // hid them all from the software one).
    function test_theOpenMenuIsDrawn() {
        const card = openBoxAt(400, 100).popup
        const remove = buttonLabelled(card.contentItem, "Delete")
        const middle = remove.mapToItem(testCase, remove.width / 2, remove.height / 2)
        // The grab draws the scene as it stands.
        const drawn = grabImage(testCase)
        verify(Qt.colorEqual(drawn.pixel(middle.x, middle.y), Theme.scheme.error))
        // The last entry rounds the card's bottom corners.
        const corner = remove.mapToItem(testCase, remove.width - 1, remove.height - 1)
        verify(!Qt.colorEqual(drawn.pixel(corner.x, corner.y), Theme.scheme.error))
    }

    function test_aPlainEntryClosesThePopupBeforeItsAction() {
        const box = openBoxAt(400, 100)
        mouseClick(buttonLabelled(box.popup.contentItem, "Edit"))
        compare(testCase.ran, ["edit:false"])
        tryCompare(box, "isOpen", false)
    }

    function test_subMenus() {
        const box = openBoxAt(400, 100)
        const menu = box.popup.contentItem
        mouseClick(buttonLabelled(menu, "More"))
        tryVerify(() => buttonLabelled(menu, "Copy link") !== null && buttonLabelled(menu, "Edit") === null)
        verify(box.popup.opened)
        // Back to the entries, then another entry's sub-menu shows its own entries.
        mouseClick(backButtonOf(menu))
        tryVerify(() => buttonLabelled(menu, "Edit") !== null && buttonLabelled(menu, "Copy link") === null)
        mouseClick(settled(menu, "Share"))
        tryVerify(() => buttonLabelled(menu, "By mail") !== null && buttonLabelled(menu, "Copy link") === null)
        mouseClick(settled(menu, "By mail"))
        compare(testCase.ran, ["mail"])
        tryCompare(box, "isOpen", false)
    }
    // A menu closed from a sub-menu opens again on its own entries.
    function test_aMenuOpensOnItsEntriesAgain() {
        const box = openBoxAt(400, 100)
        const menu = box.popup.contentItem
        mouseClick(buttonLabelled(menu, "More"))
        tryVerify(() => buttonLabelled(menu, "Copy link") !== null && buttonLabelled(menu, "Edit") === null)
        keyClick(Qt.Key_Escape)
        tryCompare(box, "isOpen", false)
        box.open()
        tryCompare(box.popup, "opened", true)
        verify(buttonLabelled(menu, "Edit") !== null)
        verify(buttonLabelled(menu, "Copy link") === null)
    }
    // The entry's button once the sliding has brought it to its place.
    function settled(menu, label) {
        tryVerify(() => {
            const button = buttonLabelled(menu, label)
            return button !== null && button.mapToItem(menu, 0, 0).x === 0
        })
        return buttonLabelled(menu, label)
    }
    function backButtonOf(item) {
        if (item.visible && item.iconName === "arrow_back") {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = backButtonOf(item.children[index])
            if (found) {
                return found
            }
        }
        return null
    }

    function test_keyboard() {
        const box = openBoxAt(400, 100)
        const menu = box.popup.contentItem
        tryVerify(() => buttonLabelled(menu, "Edit").activeFocus)
        // Down skips the dimmed entry.
        keyClick(Qt.Key_Down)
        verify(buttonLabelled(menu, "More").activeFocus)
        keyClick(Qt.Key_Right)
        tryVerify(() => backButtonOf(menu) !== null && backButtonOf(menu).activeFocus)
        keyClick(Qt.Key_Down)
        tryVerify(() => buttonLabelled(menu, "Copy link").activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Space)
        compare(testCase.ran, ["export"])
        tryCompare(box, "isOpen", false)
    }

    function test_theFocusedEntryShowsAndEnterRunsIt_data() {
        return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
    }
    function test_theFocusedEntryShowsAndEnterRunsIt(data) {
        const box = openBoxAt(400, 100)
        const menu = box.popup.contentItem
        tryVerify(() => buttonLabelled(menu, "Edit").activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        const entry = buttonLabelled(menu, "Delete")
        verify(entry.activeFocus)
        const shape = findChild(ring, "focusRing")
        tryCompare(shape, "visible", true)
        const middle = entry.mapToItem(shape.parent, entry.width / 2, entry.height / 2)
        verify(shape.contains(shape.mapFromItem(shape.parent, middle.x, middle.y)), "the ring is around the entry")
        keyClick(data.key)
        compare(testCase.ran, ["delete"])
        tryCompare(box, "isOpen", false)
    }

    function test_escapeCloses() {
        const box = openBoxAt(400, 100)
        keyClick(Qt.Key_Escape)
        tryCompare(box, "isOpen", false)
        compare(testCase.ran, [])
    }
}
