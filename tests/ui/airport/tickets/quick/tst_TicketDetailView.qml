import QtQuick
import QtTest
import Nelmo
import NelmoTicketTest
import "../../../../support/qml/waits.js" as Waits

// A ticket's conversation: the user's bubbles on the right and the support's on the left, none wider
// than 78 % of the window however long the text; the newest message in view once loaded; Enter breaking
// the line and Ctrl+Enter sending; a sent reply emptying the input and a refused one keeping it; an open
// ticket with the reply bar and the close button, a closed one with its banner instead and no button.
Item {
    id: window

    width: 800
    height: 600

    Component {
        id: detail

        TicketDetailView {
            anchors.fill: parent
        }
    }
    OverlayHost {
        anchors.fill: parent
        z: 1
    }

    TestCase {
        name: "TicketDetailView"
        when: windowShown

        function init() {
            TicketPanel.signIn()
            TicketPanel.clearTickets()
            TicketPanel.clearNotices()
        }
        function opened(id: real): var {
            const view = createTemporaryObject(detail, window, {
                ticketId: id
            })
            tryVerify(() => view.conversation.loaded && !view.conversation.loading)
            tryVerify(() => Waits.laidOut(view, isPolishScheduled))
            return view
        }
        function bubbles(list: Item): var {
            const found = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const child = list.contentItem.children[i]
                if (child.mine !== undefined && child.visible)
                    found.push(child)
            }
            return found
        }
        function editorOf(view: Item): var {
            const input = findChild(view, "ticketReplyInput")
            return findEditor(input)
        }
        function findEditor(item: Item): var {
            if (item.Accessible.role === Accessible.EditableText)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findEditor(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_bubblesBySideAndWidth() {
            const id = TicketPanel.addTicket("Long", 0, 0, 100, 2, "word ".repeat(400))
            const view = opened(id)
            const list = findChild(view, "ticketMessages")
            const shown = bubbles(list)
            compare(shown.length, 2)
            for (const bubble of shown) {
                const drawn = findChild(bubble, "bubble")
                verify(drawn.width <= window.width * 0.78 + 0.5, "bubble " + drawn.width)
                const centre = drawn.mapToItem(list, drawn.width / 2, 0).x
                verify(bubble.mine ? centre > list.width / 2 : centre < list.width / 2)
            }
        }

        function test_opensOnTheNewestMessage() {
            const id = TicketPanel.addTicket("Busy", 0, 0, 100, 40, "Line ")
            const view = opened(id)
            const list = findChild(view, "ticketMessages")
            // The newest message at the bottom of the view.
            tryVerify(() => list.indexAt(list.width / 2, list.contentY + list.height - list.bottomMargin - 1)
                      === list.count - 1)
        }

        function test_enterBreaksTheLineAndCtrlEnterSends() {
            const view = opened(TicketPanel.addTicket("Answered", 0, 0, 100, 2, "Hello"))
            const editor = editorOf(view)
            editor.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            compare(editor.text, "a\nb")
            compare(TicketPanel.requests("POST", "/user/ticket/reply"), 0)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            tryVerify(() => TicketPanel.notices().length === 1)
            compare(TicketPanel.notices(), ["Reply sent"])
            tryCompare(editor, "text", "")
            compare(TicketPanel.requests("POST", "/user/ticket/reply"), 1)
        }

        function test_refusedReplyKeepsTheText() {
            const id = TicketPanel.addTicket("Mine last", 0, 1, 100, 1, "Hello")
            const view = opened(id)
            const editor = editorOf(view)
            editor.text = "Anyone?"
            mouseClick(findChild(view, "ticketReplySend"))
            tryVerify(() => TicketPanel.notices().length === 1)
            compare(TicketPanel.notices()[0], "Please wait for the technical enginneer to reply")
            tryVerify(() => !view.conversation.sending)
            compare(editor.text, "Anyone?")
        }

        function test_replyBarOrClosedBanner_data() {
            return [{
                    tag: "open",
                    status: 0
                }, {
                    tag: "closed",
                    status: 1
                }]
        }
        function test_replyBarOrClosedBanner(data) {
            const view = opened(TicketPanel.addTicket("Either", data.status, 0, 100, 1, "Bye"))
            const open = data.status === 0
            compare(findChild(view, "ticketReplyInput").visible, open)
            compare(findChild(view, "ticketClose").visible, open)
            compare(findChild(view, "ticketClosedBanner").visible, !open)
        }
    }
}
