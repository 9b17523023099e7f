import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

// A route whose body overflows scrolls it by the wheel turned over the window and by the keyboard, and
// shows a scroll bar; a body that fits shows none.
TestCase {
    id: testCase
    name: "OverlayScrolling"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Item {
        id: page
        anchors.fill: parent
    }
    // The window's focus ring lies above every route, as in the application.
    FocusRing {}
    OverlayHost {
        id: host
        anchors.fill: parent
        backdrop: page
    }

    component Lines: Column {
        property int count: 40
        Repeater {
            model: parent.count
            Text {
                required property int index
                text: "Line " + index
            }
        }
    }
    Component {
        id: dialog
        CommonDialog {
            property alias lines: body.count
            title: "Lines"
            Lines {
                id: body
            }
        }
    }
    Component {
        id: sheet
        AdaptiveSheetScaffold {
            title: "Lines"
            ScrollColumn {
                anchors.fill: parent
                Lines {}
            }
        }
    }
    Component {
        id: payFrame
        PaySheetFrame {
            title: "Lines"
            Lines {}
        }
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
    function find(item, test) {
        if (test(item))
            return item
        for (let index = 0; index < item.children.length; ++index) {
            const found = find(item.children[index], test)
            if (found)
                return found
        }
        return null
    }
    function overflowingBody(route) {
        return find(route.contentItem, item => item instanceof Flickable && item.contentHeight > item.height + 1)
    }
    function open(showing) {
        const route = showing()
        tryCompare(route, "opened", true)
        return route
    }

    // The wheel turned over the body, through the window as a mouse gives it.
    function test_theWheelScrollsTheBody_data() {
        return [
            { tag: "dialog", show: () => host.showCommonDialog(dialog, {}, null) },
            { tag: "side sheet", show: () => host.showSheet(sheet, {}, null) },
            { tag: "pay sheet frame", show: () => host.showCommonDialog(payFrame, {}, null) }
        ]
    }
    function test_theWheelScrollsTheBody(data) {
        const body = overflowingBody(open(data.show))
        verify(body)
        compare(body.contentY, 0)
        const centre = body.mapToItem(testCase, body.width / 2, body.height / 2)
        mouseMove(testCase, centre.x, centre.y)
        mouseWheel(testCase, centre.x, centre.y, 0, -120)
        tryVerify(() => body.contentY > 0)
    }

    function test_keysScrollTheBody_data() {
        return [
            { tag: "Page Down", key: Qt.Key_PageDown, back: Qt.Key_PageUp },
            { tag: "Down on the body", key: Qt.Key_Down, back: Qt.Key_Up },
            { tag: "End on the body", key: Qt.Key_End, back: Qt.Key_Home }
        ]
    }
    function test_keysScrollTheBody(data) {
        const body = overflowingBody(open(() => host.showCommonDialog(dialog, {}, null)))
        keyClick(data.key)
        verify(body.contentY > 0)
        keyClick(data.back)
        compare(body.contentY, 0)
    }

    function test_aBarShowsWhileTheBodyOverflows_data() {
        return [{ tag: "overflowing", lines: 40, shown: true }, { tag: "fitting", lines: 2, shown: false }]
    }
    function test_aBarShowsWhileTheBodyOverflows(data) {
        const route = open(() => host.showCommonDialog(dialog, { lines: data.lines }, null))
        const bar = find(route.contentItem, item => item.Accessible.role === Accessible.ScrollBar)
        verify(bar)
        compare(bar.visible, data.shown)
        if (data.shown) {
            verify(bar.width > 0 && bar.height > 0)
            // It lies beside the content, not over it.
            const content = find(route.contentItem, item => item instanceof Flickable)
            verify(bar.mapToItem(content, 0, 0).x >= content.width)
        }
    }
}
