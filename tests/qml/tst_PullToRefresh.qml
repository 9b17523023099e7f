import QtQuick
import QtTest
import Nelmo

// A list asks for a refresh when dragged past its top and let go, when the wheel turns up at its top,
// on F5, and through its "Refresh" button; never while refreshing, and not for a short pull.
TestCase {
    id: testCase
    name: "PullToRefresh"
    when: windowShown
    visible: true
    width: 300
    height: 400

    Component {
        id: world
        Item {
            property alias list: list
            property alias pull: pull
            anchors.fill: parent
            CommonListView {
                id: list
                anchors.fill: parent
                model: 40
                delegate: Rectangle {
                    required property int index
                    width: ListView.view.width
                    height: 40
                }
            }
            PullToRefresh {
                id: pull
                anchors.fill: list
                target: list
            }
        }
    }
    SignalSpy {
        id: refreshes
        signalName: "refresh"
    }

    function make() {
        const item = createTemporaryObject(world, testCase)
        refreshes.target = item.pull
        refreshes.clear()
        return item
    }

    function initTestCase() {
        Localization.load("en")
    }

    function test_dragPastTheTop_data() {
        return [
            { tag: "far enough", distance: 200, refreshes: 1 },
            { tag: "too short", distance: 40, refreshes: 0 }
        ]
    }
    function test_dragPastTheTop(data) {
        const item = make()
        mousePress(item.list, 150, 20)
        for (let y = 20; y <= 20 + data.distance; y += 10)
            mouseMove(item.list, 150, y)
        mouseRelease(item.list, 150, 20 + data.distance)
        compare(refreshes.count, data.refreshes)
        compare(item.pull.pull.distance, 0)
    }

    function test_wheelAtTheTop() {
        const item = make()
        mouseWheel(item.list, 150, 100, 0, 120)
        mouseWheel(item.list, 150, 100, 0, 120)
        compare(refreshes.count, 0)
        verify(item.pull.pull.distance > 0)
        mouseWheel(item.list, 150, 100, 0, 120)
        compare(refreshes.count, 1)
    }

    function test_wheelDownScrollsTheList() {
        const item = make()
        mouseWheel(item.list, 150, 100, 0, -120)
        compare(refreshes.count, 0)
        tryVerify(() => item.list.contentY > 0)
        for (let i = 0; i < 3; ++i)
            mouseWheel(item.list, 150, 100, 0, 120)
        compare(refreshes.count, 0)
    }

    function test_keyAndButton() {
        const item = make()
        keyClick(Qt.Key_F5)
        compare(refreshes.count, 1)
        // The button, reached by Tab, shows itself with its ring and takes Space.
        const button = findChild(item.pull, "refreshButton")
        compare(button.Accessible.role, Accessible.Button)
        compare(button.Accessible.name, "Refresh")
        compare(button.opacity, 0)
        button.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(button, "opacity", 1)
        verify(button.y >= 0)
        keyClick(Qt.Key_Space)
        compare(refreshes.count, 2)
    }

    function test_nothingWhileRefreshing() {
        const item = make()
        item.pull.refreshing = true
        keyClick(Qt.Key_F5)
        findChild(item.pull, "refreshButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        mouseWheel(item.list, 150, 100, 0, 360)
        compare(refreshes.count, 0)
    }
}
