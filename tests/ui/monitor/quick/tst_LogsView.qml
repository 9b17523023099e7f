import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The logs page over the stand-in core's log events: following the newest line until the user scrolls,
// the follow button, the level chips and the export of the whole list.
Item {
    id: window

    width: 640
    height: 480

    Component {
        id: logsPage

        LogsView {
            anchors.fill: parent
        }
    }
    OverlayHost {
        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "LogsView"
        when: windowShown

        function openPage(query: string): var {
            const page = createTemporaryObject(logsPage, window)
            page.searchText = query
            return page
        }
        function topPayload(list: var): string {
            const item = list.itemAt(list.width / 2, list.contentY + 1)
            return item ? item.payload : ""
        }

        function test_followsTheNewestLineUntilTheUserScrolls() {
            const page = openPage("burst")
            const list = findChild(page, "followedList")
            verify(Standin.control('{"burst": {"type": "log", "count": 60, "perSecond": 0}}'))
            tryCompare(page.logs, "count", 60, 5000)
            tryVerify(() => topPayload(list) === "burst 59")
            compare(list.contentY, list.originY)

            mouseDrag(list, list.width / 2, list.height - 20, 0, -list.height / 2)
            compare(page.logs.autoScrollToEnd, false)
            tryVerify(() => !list.moving)
            const shownTop = topPayload(list)
            verify(shownTop !== "burst 59")
            for (let i = 0; i < 5; ++i)
                verify(Standin.pushLog("info", "burst late " + i))
            tryCompare(page.logs, "count", 65, 5000)
            // A frame drawn with the new lines: a follow would start there.
            tryVerify(Waits.frameDrawn(list.Window.window), 5000, "a frame drawn")
            compare(topPayload(list), shownTop)
            compare(page.logs.autoScrollToEnd, false)

            mouseClick(findChild(page, "followButton"))
            compare(page.logs.autoScrollToEnd, true)
            tryVerify(() => topPayload(list) === "burst late 4")
            tryCompare(list, "contentY", list.originY)
        }

        // Scrolled to the oldest line, the floating button leaves that line and its time readable.
        function test_theFloatingButtonLeavesTheLastLineReadable() {
            const page = openPage("tail")
            const list = findChild(page, "followedList")
            for (let i = 0; i < 30; ++i)
                verify(Standin.pushLog("info", "tail line " + i))
            tryCompare(page.logs, "count", 30, 5000)
            page.logs.autoScrollToEnd = false
            list.positionViewAtEnd()
            // As far down as the list lets the user scroll: the last row made and the end reached.
            const end = () => list.originY + list.contentHeight + list.bottomMargin - list.height
            tryVerify(() => {
                list.contentY = end()
                return list.itemAtIndex(list.count - 1) !== null && Math.abs(list.contentY - end()) < 1
            })
            tryVerify(() => Waits.laidOut(list, isPolishScheduled))
            const last = list.itemAtIndex(list.count - 1)
            const button = findChild(page, "followButton")
            const lastBottom = last.mapToItem(page, 0, last.height).y
            verify(lastBottom <= button.mapToItem(page, 0, 0).y, lastBottom + " below " + button.mapToItem(page, 0, 0).y)
        }

        function test_aLevelChipKeepsOnlyThatLevel() {
            const page = openPage("chip")
            verify(Standin.pushLog("warning", "chip warning"))
            verify(Standin.pushLog("error", "chip error"))
            tryCompare(page.logs, "count", 2, 5000)
            const list = findChild(page, "followedList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const errorRow = list.itemAtIndex(0)
            compare(errorRow.payload, "chip error")
            tryVerify(() => findChild(errorRow, "levelChip") !== null)
            mouseClick(findChild(errorRow, "levelChip"))
            tryCompare(page.logs, "count", 1)
            compare(page.logs.keywords, ["error"])
            page.addKeyword("warning")
            tryCompare(page.logs, "count", 0)
            compare(findChild(page, "followedList").visible, false)
        }

        function test_thePayloadIsSelectableUnderThePointerAndWhileSelected() {
            // The editor made under the pointer is not read by what makes it.
            failOnWarning(/Binding loop/)
            const page = openPage("selectable")
            verify(Standin.pushLog("info", "selectable line"))
            tryCompare(page.logs, "count", 1, 5000)
            const list = findChild(page, "followedList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const row = list.itemAtIndex(0)
            compare(findChild(row, "selectablePayload"), null)

            mouseMove(row, row.width / 2, row.height / 4)
            tryVerify(() => findChild(row, "selectablePayload") !== null)
            const editor = findChild(row, "selectablePayload")
            editor.selectAll()
            compare(editor.selectedText, "selectable line")
            mouseMove(list, list.width / 2, list.height - 1)
            wait(0)
            compare(findChild(row, "selectablePayload"), editor)
            editor.deselect()
            tryVerify(() => findChild(row, "selectablePayload") === null)
        }

        function test_exportWritesEveryLineWhateverTheFilter() {
            const page = openPage("exported")
            verify(Standin.pushLog("warning", "exported warning"))
            tryCompare(page.logs, "count", 1, 5000)
            page.searchText = "no line has this"
            compare(page.logs.count, 0)
            const path = Standin.answerSaveDialogInHome("exported.log")
            mouseClick(findChild(page, "exportButton"))
            tryVerify(() => Standin.shownMessages().indexOf("Export Success") >= 0, 5000)
            verify(Standin.fileText(path).indexOf("Log(logLevel: LogLevel.warning, payload: exported warning, dateTime: ")
                   >= 0)
        }
    }
}
