import QtQuick
import QtTest
import Nelmo
import NelmoTest
import "../../../support/qml/waits.js" as Waits

// The developer page over the running application: its rows, the test message and log lines, and the
// two questions that only Confirm goes past.
Item {
    id: window

    width: 640
    height: 600

    Component {
        id: developerPage

        DeveloperView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "DeveloperView"
        when: windowShown

        function openPage(): var {
            const page = createTemporaryObject(developerPage, window)
            tryVerify(() => Waits.laidOut(page, isPolishScheduled))
            return page
        }
        function shownRows(page: var): var {
            const names = []
            for (const name of ["messageTestRow", "logsTestRow", "crashTestRow", "clearDataRow", "pruneCacheRow"]) {
                if (findChild(page, name).visible)
                    names.push(findChild(page, name).title)
            }
            return names
        }

        // This world runs as a pre-release, which offers the crash test besides the four others.
        function test_theOptionsAreListedInOrder() {
            compare(shownRows(openPage()), ["Message test", "Logs test", "Crash test", "Clear Data", "Prune cache"])
        }

        function test_messageTestShowsTheTestMessage() {
            mouseClick(findChild(openPage(), "messageTestRow"))
            compare(Standin.notices().slice(-1)[0], "This is a message.")
        }

        function test_logsTestAddsAThousandLines() {
            mouseClick(findChild(openPage(), "logsTestRow"))
            const payloads = Standin.logPayloads()
            compare(payloads.length, 1000)
            verify(payloads[0].startsWith("[0]"))
            verify(payloads[999].startsWith("[999]"))
            const random = payloads[999].slice("[999]".length)
            verify(random.length >= 20 && random.length <= 200, random)
            verify(/^[A-Za-z0-9\u4e00-\u9fa5]+$/.test(random), random)
        }

        function test_cancelledQuestionsChangeNothing_data() {
            return [{ tag: "crash", row: "crashTestRow", question: "Are you sure you want to force crash the core?" },
                { tag: "clear", row: "clearDataRow", question: "Are you sure you want to clear all data?" }]
        }
        function test_cancelledQuestionsChangeNothing(data) {
            Standin.answerMessages(false)
            const crashes = Standin.sentCount("crash")
            const deletes = Standin.sentCount("deleteFile")
            mouseClick(findChild(openPage(), data.row))
            tryVerify(() => Standin.shownMessages().slice(-1)[0] === data.question)
            compare(Standin.shownMessageTitles().slice(-1)[0], "Notice")
            wait(50)
            compare(Standin.sentCount("crash"), crashes)
            compare(Standin.sentCount("deleteFile"), deletes)
        }
    }
}
