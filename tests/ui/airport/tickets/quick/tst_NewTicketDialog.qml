import QtQuick
import QtTest
import Nelmo
import NelmoTicketTest
import "../../../../support/qml/waits.js" as Waits

// The new-ticket dialog: "Important" chosen at first; both messages for two empty fields and nothing
// sent; the description cut at 2000 characters; Cancel and the close button answer false, a made ticket
// true.
Item {
    id: window

    width: 800
    height: 700

    Component {
        id: dialog

        NewTicketDialog {}
    }

    TestCase {
        name: "NewTicketDialog"
        when: windowShown

        function init() {
            TicketPanel.signIn()
            TicketPanel.clearTickets()
            TicketPanel.clearNotices()
        }
        function shown(): var {
            const made = createTemporaryObject(dialog, window)
            made.width = made.implicitWidth
            made.height = made.implicitHeight
            tryVerify(() => Waits.laidOut(made, isPolishScheduled))
            return made
        }
        function editorIn(field: Item): var {
            if (field.Accessible.role === Accessible.EditableText)
                return field
            for (let i = 0; i < field.children.length; ++i) {
                const found = editorIn(field.children[i])
                if (found)
                    return found
            }
            return null
        }
        function chip(dialog: Item, label: string): var {
            return findByName(dialog, label, Accessible.RadioButton)
        }
        function findByName(item: Item, name: string, role: int): var {
            if (item.Accessible.role === role && item.Accessible.name === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name, role)
                if (found)
                    return found
            }
            return null
        }

        function test_startsOnImportant() {
            const made = shown()
            verify(chip(made, qsTrId("ticketLevelMid")).Accessible.checked)
            verify(!chip(made, qsTrId("ticketLevelLow")).Accessible.checked)
            mouseClick(chip(made, qsTrId("ticketLevelHigh")))
            compare(made.form.level, 2)
        }

        function test_emptyFieldsGiveBothMessages() {
            const made = shown()
            made.submit()
            compare(made.form.subjectError, qsTrId("ticketSubjectRequired"))
            compare(made.form.messageError, qsTrId("ticketMessageRequired"))
            compare(TicketPanel.requests("POST", "/user/ticket/save"), 0)
        }

        function test_descriptionStopsAtTwoThousand() {
            const made = shown()
            const editor = editorIn(findChild(made, "ticketDescription"))
            editor.text = "x".repeat(2500)
            compare(editor.text.length, 2000)
            editor.forceActiveFocus()
            keyClick(Qt.Key_Y)
            compare(editor.text.length, 2000)
        }

        function test_answers_data() {
            return [{
                    tag: "cancel",
                    name: qsTrId("ticketCancelBtn"),
                    role: Accessible.Button,
                    result: false
                }, {
                    tag: "close",
                    name: qsTrId("cancel"),
                    role: Accessible.Button,
                    result: false
                }]
        }
        function test_answers(data) {
            const made = shown()
            const answers = []
            made.done.connect(result => answers.push(result))
            const buttons = []
            collect(made, data.name, data.role, buttons)
            // "Cancel" names both the text button and the close button's tooltip: the close button is
            // the round one in the header, the text button the one in the footer.
            const button = data.tag === "close" ? buttons.find(b => b.iconName === "close")
                                                : buttons.find(b => b.iconName === undefined)
            mouseClick(button)
            compare(answers, [data.result])
        }
        function collect(item: Item, name: string, role: int, into: var) {
            if (item.Accessible.role === role && item.Accessible.name === name)
                into.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i], name, role, into)
        }

        // A field is as tall as its lines, from its fewest to its most, and scrolls beyond with the cursor
        // in view.
        function test_aFieldShowsItsLines_data() {
            return [
                { tag: "one line of the subject", field: "ticketSubject", lines: 1, shown: 1 },
                { tag: "three lines of the description", field: "ticketDescription", lines: 3, shown: 5 },
                { tag: "seven lines of the description", field: "ticketDescription", lines: 7, shown: 7 },
                { tag: "twelve lines of the description", field: "ticketDescription", lines: 12, shown: 9 }
            ]
        }
        function test_aFieldShowsItsLines(data) {
            const made = shown()
            const editor = editorIn(findChild(made, data.field))
            const view = editor.parent.parent
            editor.forceActiveFocus()
            for (let line = 0; line < data.lines; ++line) {
                if (line > 0)
                    keyClick(Qt.Key_Return)
                keyClick(Qt.Key_A)
            }
            compare(editor.lineCount, data.lines)
            const lineHeight = editor.contentHeight / data.lines
            tryVerify(() => Math.abs(view.height - data.shown * lineHeight) < lineHeight / 2, 5000,
                      view.height + " high for " + data.shown + " lines of " + lineHeight)
            verify(editor.height >= view.height)
            const cursor = editor.cursorRectangle
            verify(cursor.y >= view.contentY && cursor.y + cursor.height <= view.contentY + view.height + 0.5)
        }

        // A press anywhere in a field's box, below its first line too, puts the keyboard there.
        function test_aPressBelowTheFirstLineFocusesTheField() {
            const made = shown()
            const field = findChild(made, "ticketDescription")
            const editor = editorIn(field)
            verify(!editor.activeFocus)
            const box = field.children[0]
            mouseClick(box, box.width / 2, box.height - 4)
            verify(editor.activeFocus)
            editorIn(findChild(made, "ticketSubject")).forceActiveFocus()
            mouseClick(box, box.width / 2, box.height * 0.6)
            verify(editor.activeFocus)
        }

        // Tab moves on from a field and types nothing into it.
        function test_tabMovesOnFromAField_data() {
            return [{ tag: "subject", field: "ticketSubject" }, { tag: "description", field: "ticketDescription" }]
        }
        function test_tabMovesOnFromAField(data) {
            const made = shown()
            const editor = editorIn(findChild(made, data.field))
            editor.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(!editor.activeFocus)
            compare(editor.text, "")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(editor.activeFocus)
            compare(editor.text, "")
        }

        function test_madeTicketAnswersTrue() {
            const made = shown()
            const answers = []
            made.done.connect(result => answers.push(result))
            editorIn(findChild(made, "ticketSubject")).text = " Help "
            editorIn(findChild(made, "ticketDescription")).text = " Broken "
            made.submit()
            tryVerify(() => answers.length === 1)
            compare(answers[0], true)
            compare(TicketPanel.requests("POST", "/user/ticket/save"), 1)
        }
    }
}
