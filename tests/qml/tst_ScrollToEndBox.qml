import QtQuick
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "ScrollToEndBox"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: followedList
        Item {
            property alias list: list
            property alias box: box
            property alias scrolls: scrolls
            width: 200
            height: 200
            CommonListView {
                id: list
                anchors.fill: parent
                model: box.items.length
                delegate: Rectangle {
                    width: 200
                    height: 40
                }
            }
            ScrollToEndBox {
                id: box
                target: list
                items: [1, 2, 3, 4, 5, 6, 7, 8]
            }
            SignalSpy {
                id: scrolls
                target: box
                signalName: "userScrolled"
            }
        }
    }

    function test_followingScrollsToTheEndOncePerChange() {
        const view = createTemporaryObject(followedList, testCase, { "box.follow": true })
        view.box.items = [1, 2, 3, 4, 5, 6, 7, 8, 9]
        tryCompare(view.list, "contentY", 160)
        view.box.items = [1, 2, 3, 4, 5, 6, 7, 8, 9]
        verify(!view.box.scrolling)
        view.box.items = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]
        tryCompare(view.list, "contentY", 200)
        compare(view.scrolls.count, 0)
    }

    function test_notFollowingStaysPut() {
        const view = createTemporaryObject(followedList, testCase)
        view.box.items = [1, 2, 3, 4, 5, 6, 7, 8, 9]
        waitForRendering(view.list)
        verify(!view.box.scrolling)
        compare(view.list.contentY, 0)
    }

    function test_switchingFollowingOnScrollsWithoutCountingAsTheUser() {
        const view = createTemporaryObject(followedList, testCase)
        view.box.follow = true
        tryCompare(view.list, "contentY", 120)
        tryCompare(view.box, "fastToEnd", false)
        compare(view.scrolls.count, 0)
    }

    function test_atTheEndNothingMoves() {
        const view = createTemporaryObject(followedList, testCase, { "box.follow": true })
        view.list.contentY = 120
        view.box.follow = false
        view.box.follow = true
        waitForRendering(view.list)
        verify(!view.box.scrolling)
    }

    function test_aDragByTheUserIsReported() {
        const view = createTemporaryObject(followedList, testCase, { "box.follow": true })
        mousePress(view.list, 100, 150)
        for (let step = 1; step <= 8; ++step)
            mouseMove(view.list, 100, 150 - 10 * step, 16)
        mouseRelease(view.list, 100, 70)
        verify(view.list.contentY > 0)
        verify(view.scrolls.count > 0)
    }
}
