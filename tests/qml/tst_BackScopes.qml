import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "BackScopes"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: block
        SystemBackBlock {}
    }
    Component {
        id: stack
        StackView {
            width: 200
            height: 200
        }
    }
    Component {
        id: scopedPage
        CommonPopScope {}
    }
    Component {
        id: plainPage
        Item {}
    }

    function test_nestedBlocksCount() {
        const outer = createTemporaryObject(block, testCase)
        const inner = createTemporaryObject(block, testCase)
        tryCompare(BackBlocks, "count", 2)
        inner.destroy()
        tryCompare(BackBlocks, "count", 1)
        verify(BackBlocks.blocked)
        outer.destroy()
        tryCompare(BackBlocks, "blocked", false)
    }

    function test_aBlockGoneBeforeItsFrameNeverCounts() {
        createTemporaryObject(block, testCase).destroy()
        wait(0)
        compare(BackBlocks.count, 0)
    }

    function test_thePageLeavesOnlyWhenItsHandlerSaysYes_data() {
        return [
            { tag: "no", answer: false, depth: 2 },
            { tag: "yes", answer: true, depth: 1 },
            { tag: "yes, later", answer: Promise.resolve(true), depth: 1 }
        ]
    }
    function test_thePageLeavesOnlyWhenItsHandlerSaysYes(data) {
        const view = createTemporaryObject(stack, testCase, { initialItem: plainPage })
        const page = view.push(scopedPage, {}, StackView.Immediate)
        let asked = 0
        page.popHandler = function () {
            ++asked
            return data.answer
        }
        page.requestPop()
        compare(asked, 1)
        tryCompare(view, "depth", data.depth)
    }

    // Escape, Alt+Left and the back key are a back request on a pushed page, which takes the keyboard
    // when pushed; the stack's first page stays. Other keys and Escape with a modifier are no request.
    function test_theBackKeyPopsAPushedPage_data() {
        return [
            { tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, leaves: true },
            { tag: "back", key: Qt.Key_Back, modifiers: Qt.NoModifier, leaves: true },
            { tag: "alt+left", key: Qt.Key_Left, modifiers: Qt.AltModifier, leaves: true },
            { tag: "left", key: Qt.Key_Left, modifiers: Qt.NoModifier, leaves: false },
            { tag: "shift+escape", key: Qt.Key_Escape, modifiers: Qt.ShiftModifier, leaves: false }
        ]
    }
    function test_theBackKeyPopsAPushedPage(data) {
        const view = createTemporaryObject(stack, testCase, { initialItem: scopedPage })
        const first = view.currentItem
        const page = view.push(scopedPage, {}, StackView.Immediate)
        tryVerify(() => page.activeFocus)
        keyClick(data.key, data.modifiers)
        tryCompare(view, "depth", data.leaves ? 1 : 2)
        first.forceActiveFocus()
        keyClick(data.key, data.modifiers)
        compare(view.depth, data.leaves ? 1 : 2)
    }

    // The mouse's back button over a pushed page, wherever the keyboard is; not over the first page.
    function test_theMouseBackButtonPopsAPushedPage() {
        const view = createTemporaryObject(stack, testCase, { initialItem: scopedPage })
        const page = view.push(scopedPage, { width: 200, height: 200 }, StackView.Immediate)
        testCase.forceActiveFocus()
        mouseClick(page, 100, 100, Qt.LeftButton)
        compare(view.depth, 2)
        mouseClick(page, 100, 100, Qt.BackButton)
        tryCompare(view, "depth", 1)
        mouseClick(view.currentItem, 100, 100, Qt.BackButton)
        compare(view.depth, 1)
    }
}
