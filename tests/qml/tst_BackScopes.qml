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
}
