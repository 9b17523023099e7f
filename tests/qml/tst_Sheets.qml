import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "Sheets"
    when: windowShown
    visible: true
    width: 800
    height: 600

    // The window's own title bar above the host, as in the application's window.
    Rectangle {
        id: bar
        property int presses: 0
        width: parent.width
        height: 40
        MouseArea {
            anchors.fill: parent
            onPressed: bar.presses++
        }
    }
    Item {
        id: page
        anchors.fill: host
    }
    StackView {
        id: navigator
        anchors.fill: host
    }
    OverlayHost {
        id: host
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
        backdrop: page
        navigator: navigator
    }

    Component {
        id: sheetContent
        AdaptiveSheetScaffold {
            id: sheet
            title: "Details"
            property bool withAction: false
            actions: withAction ? [keepButton] : []
            Button {
                id: keepButton
                visible: sheet.withAction
                text: "Keep"
                onClicked: sheet.done("kept")
            }
        }
    }

    Component {
        id: dialogContent
        CommonDialog {
            title: "Question"
        }
    }

    SignalSpy {
        id: finished
        signalName: "finished"
    }

    function init() {
        failOnWarning(/.?/)
    }
    function cleanup() {
        while (host.topRoute) {
            const route = host.topRoute
            if (route.closeWith) {
                route.closeWith(undefined)
            } else {
                route.done(undefined)
            }
            tryVerify(() => host.topRoute !== route)
        }
        host.mobile = false
    }
    function open(showing) {
        const route = showing()
        finished.clear()
        finished.target = route
        tryCompare(route, "opened", true)
        return route
    }
    function buttonNamed(item, name) {
        if (item.visible && item.Accessible.name === name && item.Accessible.role === Accessible.Button) {
            return item
        }
        for (let index = 0; index < item.children.length; ++index) {
            const found = buttonNamed(item.children[index], name)
            if (found) {
                return found
            }
        }
        return null
    }
    function blurOf(route) {
        // The barrier is the overlay's item under the sheet; its first child blurs the page.
        const overlay = testCase.Overlay.overlay
        for (let index = 0; index < overlay.children.length; ++index) {
            const item = overlay.children[index]
            if (item.backdrop !== undefined && item.blurred !== undefined) {
                return item
            }
        }
        return null
    }

    function test_sideSheetForms_data() {
        return [
            { tag: "sheet: 360 wide, blurred", show: () => host.showSheet(sheetContent, {}, null), width: 360, blurred: true },
            { tag: "extend: blurred by default", show: () => host.showExtend(sheetContent, {}, {}, null), width: 360, blurred: true },
            { tag: "extend without blur", show: () => host.showExtend(sheetContent, {}, { blur: false }, null), width: 360, blurred: false },
            { tag: "extend of a given width", show: () => host.showExtend(sheetContent, {}, { maxWidth: 480 }, null), width: 480, blurred: true }
        ]
    }
    function test_sideSheetForms(data) {
        const route = open(data.show)
        compare(route.width, data.width)
        compare(route.height, host.height)
        // The sheet's right edge lies on the window's right edge.
        tryCompare(route, "x", testCase.width - data.width)
        const barrier = blurOf(route)
        compare(barrier.color, Qt.color("#8A000000"))
        compare(barrier.blurred, data.blurred)
        compare(route.sheet.sheetType, AdaptiveSheetScaffold.SideSheet)
    }

    function test_forcedPageIsPushed() {
        host.showExtend(sheetContent, {}, { forcePage: true }, null)
        tryCompare(navigator, "depth", 1)
        compare(navigator.currentItem.sheetType, AdaptiveSheetScaffold.Page)
        compare(host.topRoute, navigator.currentItem)
        navigator.currentItem.done(undefined)
        tryCompare(navigator, "depth", 0)
    }

    // Without a navigator of its own the host pushes onto its own stack, over the page it covers.
    function test_forcedPageWithoutANavigatorIsPushedOnTheHost() {
        host.navigator = null
        host.showExtend(sheetContent, {}, { forcePage: true }, null)
        const stack = host.pageStack
        tryCompare(stack, "depth", 1)
        const shown = stack.currentItem
        compare(shown.sheetType, AdaptiveSheetScaffold.Page)
        compare(shown.mapToItem(null, 0, 0).y, bar.height)
        compare(shown.height, host.height)
        shown.done(undefined)
        tryCompare(stack, "depth", 0)
        host.navigator = navigator
    }

    // Every route lays itself and its barrier out below the bar: a press there reaches the bar and leaves
    // the route open.
    function test_routesLeaveTheBarFree_data() {
        return [
            { tag: "dialog", mobile: false, show: () => host.showCommonDialog(dialogContent, {}, null) },
            { tag: "side sheet", mobile: false, show: () => host.showSheet(sheetContent, {}, null) },
            { tag: "side sheet without blur", mobile: false, show: () => host.showExtend(sheetContent, {}, { blur: false }, null) },
            { tag: "bottom sheet", mobile: true, show: () => host.showSheet(sheetContent, {}, null) }
        ]
    }
    function test_routesLeaveTheBarFree(data) {
        host.mobile = data.mobile
        const route = open(data.show)
        verify(route.contentItem.mapToItem(null, 0, 0).y >= bar.height)
        const overlay = testCase.Overlay.overlay
        let barriers = 0
        for (let index = 0; index < overlay.children.length; ++index) {
            const item = overlay.children[index]
            if (item.Accessible.name === BarrierTexts.dismiss) {
                compare(item.mapToItem(null, 0, 0).y, bar.height)
                ++barriers
            }
        }
        compare(barriers, 1)
        const presses = bar.presses
        mousePress(bar, 200, 20)
        mouseMove(bar, 260, 24)
        mouseRelease(bar, 260, 24)
        compare(bar.presses, presses + 1)
        verify(route.opened)
        compare(host.topRoute, route)
    }

    function test_narrowLayoutUsesABottomSheet() {
        host.mobile = true
        const route = open(() => host.showSheet(sheetContent, {}, null))
        compare(route.sheet.sheetType, AdaptiveSheetScaffold.BottomSheet)
        tryCompare(route, "y", host.height - route.height)
        // A bottom sheet has no back arrow and no close button.
        compare(buttonNamed(route.contentItem, ToolkitTexts.back), null)
        compare(buttonNamed(route.contentItem, ToolkitTexts.close), null)
    }

    function test_closeButtonRule_data() {
        return [
            { tag: "no actions: close, no back", withAction: false, close: true, back: false },
            { tag: "own actions: back, no close", withAction: true, close: false, back: true }
        ]
    }
    function test_closeButtonRule(data) {
        const route = open(() => host.showSheet(sheetContent, { withAction: data.withAction }, null))
        compare(buttonNamed(route.contentItem, ToolkitTexts.close) !== null, data.close)
        compare(buttonNamed(route.contentItem, ToolkitTexts.back) !== null, data.back)
        mouseClick(buttonNamed(route.contentItem, data.close ? ToolkitTexts.close : ToolkitTexts.back))
        finished.wait(2000)
        compare(finished.signalArguments[0][0], undefined)
    }

    function test_results_data() {
        return [
            { tag: "a tap on the barrier", keep: false, expected: undefined },
            { tag: "the content's result", keep: true, expected: "kept" }
        ]
    }
    function test_results(data) {
        const route = open(() => host.showSheet(sheetContent, { withAction: true }, null))
        if (data.keep) {
            mouseClick(route.sheet.actions[0])
        } else {
            mouseClick(page, 100, 300)
        }
        finished.wait(2000)
        compare(finished.signalArguments[0][0], data.expected)
    }

    function test_closingWhileOpeningRunsBackFromWhereItIs() {
        const route = host.showSheet(sheetContent, {}, null)
        finished.clear()
        finished.target = route
        tryVerify(() => route.shown > 0.2 && route.shown < 0.9, 2000)
        const reached = route.shown
        route.closeWith(undefined)
        // The way out starts where the way in stopped, not from the fully open sheet.
        verify(route.shown <= reached + 0.05)
        finished.wait(2000)
    }
}
