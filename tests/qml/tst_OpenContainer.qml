import QtQuick
import QtQuick.Controls
import QtTest
import Nelmo

TestCase {
    id: testCase
    name: "OpenContainer"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: pageComponent
        Rectangle {
            id: page
            signal done(var result)
            color: "white"
            Button {
                text: "Back with 7"
                onClicked: page.done(7)
            }
        }
    }
    Component {
        id: rowComponent
        ListItem {
            title: "Details"
            x: 100
            y: 200
            width: 300
            property alias container: container
            OpenContainer {
                id: container
                anchors.fill: parent
                page: pageComponent
            }
        }
    }
    Component {
        id: mobileRow
        OpenListItem {
            title: "Bypass"
            x: 40
            y: 40
            width: 300
            mobile: true
            page: pageComponent
        }
    }
    SignalSpy {
        id: closed
    }

    function init() {
        failOnWarning(/.?/)
    }
    function pageButton(container) {
        const find = item => {
            if (item.text === "Back with 7" && item.visible) {
                return item
            }
            for (let index = 0; index < item.children.length; ++index) {
                const found = find(item.children[index])
                if (found) {
                    return found
                }
            }
            return null
        }
        return find(container.route.contentItem)
    }

    function test_growsIntoThePageAndBack() {
        const row = createTemporaryObject(rowComponent, testCase)
        const container = row.container
        closed.signalName = "closed"
        closed.target = container
        closed.clear()
        container.open()
        verify(container.isOpen)
        // It starts from the row's own rectangle in the window.
        compare(container.transition.beginRect, Qt.rect(100, 200, 300, row.height))
        tryCompare(container.transition, "status", ContainerTransition.Completed)
        compare(container.transition.rect, Qt.rect(0, 0, testCase.width, testCase.height))
        // The row moved while the page was up: the way back ends where it is now.
        row.y = 260
        mouseClick(pageButton(container))
        compare(container.transition.beginRect, Qt.rect(100, 260, 300, row.height))
        closed.wait(2000)
        compare(closed.signalArguments[0][0], 7)
        verify(!container.isOpen)
        compare(container.transition.rect, Qt.rect(100, 260, 300, row.height))
    }

    function test_closingWhileOpeningReverses() {
        const row = createTemporaryObject(rowComponent, testCase)
        const container = row.container
        closed.signalName = "closed"
        closed.target = container
        closed.clear()
        container.open()
        tryVerify(() => container.transition.progress > 0.1)
        mouseClick(pageButton(container))
        compare(container.transition.status, ContainerTransition.Reverse)
        closed.wait(2000)
        compare(closed.signalArguments[0][0], 7)
    }

    function test_theNarrowOpenRowGrowsIntoItsPage() {
        const row = createTemporaryObject(mobileRow, testCase)
        closed.signalName = "changed"
        closed.target = row
        closed.clear()
        mouseClick(row)
        verify(row.container.isOpen)
        tryCompare(row.container.transition, "status", ContainerTransition.Completed)
        mouseClick(pageButton(row.container))
        closed.wait(2000)
        compare(closed.signalArguments[0][0], 7)
    }
}
