import QtQuick
import QtQuick.Templates as T
import Nelmo

// The editing part of a text field of several lines: as tall as its lines, from `minimumLines` to
// `maximumLines`, and scrolling beyond them by the wheel, a drag or the cursor, which stays in view. The
// text fills the whole area, so a press anywhere in it places the cursor. Tab and Shift+Tab move the
// keyboard's focus on, as in every other field (a tab character is never typed). Return breaks the line
// unless `returnSubmits`; with Ctrl held it always asks to submit (`submitRequested`). The field around
// it draws the outline, and focuses it on a press on its padding (`focusText`).
FocusScope {
    id: root

    property alias text: editor.text
    property alias font: editor.font
    property alias color: editor.color
    property alias selectionColor: editor.selectionColor
    property alias wrapMode: editor.wrapMode
    property alias inputMethodHints: editor.inputMethodHints
    property alias cursorPosition: editor.cursorPosition
    readonly property alias length: editor.length
    // Shown while the text is empty.
    property string hintText
    property color hintColor: Theme.scheme.onSurfaceVariant
    property int minimumLines: 1
    property int maximumLines: 5
    property bool returnSubmits: false
    property string accessibleName
    property string accessibleDescription

    readonly property real lineHeight: metrics.height
    readonly property real linesHeight: Math.min(Math.max(editor.contentHeight, root.minimumLines * root.lineHeight),
                                                 root.maximumLines * root.lineHeight)
    // The flickable that scrolls the text, for tests.
    readonly property alias flickable: scroller

    signal submitRequested

    function focusText() {
        editor.forceActiveFocus(Qt.MouseFocusReason)
    }
    // Scrolls the least that shows the cursor, within the text.
    function revealCursor() {
        const cursor = editor.cursorRectangle
        let top = scroller.contentY
        if (cursor.y < top)
            top = cursor.y
        else if (cursor.y + cursor.height > top + scroller.height)
            top = cursor.y + cursor.height - scroller.height
        scroller.contentY = Math.max(0, Math.min(top, scroller.contentHeight - scroller.height))
    }

    implicitWidth: Math.max(editor.implicitWidth, hint.implicitWidth)
    implicitHeight: Math.ceil(root.linesHeight)

    FontMetrics {
        id: metrics

        font: editor.font
    }
    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: editor.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The area grows after the line that makes it grow: what it shows is settled again.
        onHeightChanged: root.revealCursor()

        T.TextArea {
            id: editor

            // Never lower than the area, so a press below the last line still lands in the text.
            width: scroller.width
            height: Math.max(editor.contentHeight, scroller.height)
            padding: 0
            focus: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            Accessible.role: Accessible.EditableText
            Accessible.name: root.accessibleName
            Accessible.description: root.accessibleDescription
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                    event.accepted = true
                    const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                    const next = editor.nextItemInFocusChain(forward)
                    if (next)
                        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (root.returnSubmits || (event.modifiers & Qt.ControlModifier)) {
                        event.accepted = true
                        root.submitRequested()
                    }
                }
            }
            onCursorRectangleChanged: root.revealCursor()

            Text {
                id: hint

                width: editor.width
                visible: editor.length === 0 && root.hintText !== ""
                text: root.hintText
                wrapMode: Text.Wrap
                font: editor.font
                color: root.hintColor
                Accessible.ignored: true
            }
        }
    }
}
