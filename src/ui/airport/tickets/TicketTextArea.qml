import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Nelmo

// A text input of the ticket screens: white, a light outline that turns coral with focus and red
// for a failed check (the message under it), rounded 12. Enter breaks the line (unless it shows one line
// at most); Ctrl+Enter asks to send.
// It shows `minimumLines` to `maximumLines` lines and scrolls beyond; `limit` cuts what is typed or pasted
// (through `capped`, the form's own cut).
Column {
    id: root

    required property string hintText
    required property string accessibleName
    property alias text: editor.text
    property string errorText
    property int minimumLines: 1
    property int maximumLines: 4
    // Cuts a text to what the field keeps; none keeps everything.
    property var capped: null

    readonly property real fieldRadius: Theme.radius.medium
    readonly property real lineHeight: metrics.height
    readonly property real fieldPadding: Theme.space.large
    readonly property bool failed: root.errorText !== ""
    // One line: Enter adds none.
    readonly property bool singleLine: root.maximumLines === 1

    signal sendRequested

    function forceFieldFocus() {
        editor.forceActiveFocus()
    }

    spacing: Theme.space.small

    FontMetrics {
        id: metrics

        font: Theme.textTheme.bodyMedium.font
    }
    Rectangle {
        width: root.width
        height: Math.min(Math.max(editor.contentHeight, root.minimumLines * root.lineHeight),
                         root.maximumLines * root.lineHeight) + 2 * root.fieldPadding
        radius: root.fieldRadius
        color: Theme.palette.white
        border.width: editor.activeFocus || root.failed ? 1.5 : 1
        border.color: root.failed ? Theme.palette.usedUp
                    : editor.activeFocus ? Theme.withAlpha(Theme.palette.brand, 166) : Theme.palette.fieldBorder

        Flickable {
            id: scroller

            anchors.fill: parent
            anchors.margins: root.fieldPadding
            contentHeight: editor.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.TextArea {
                id: editor

                width: scroller.width
                padding: 0
                wrapMode: root.singleLine ? TextEdit.NoWrap : TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                font: metrics.font
                color: Theme.palette.title
                selectionColor: Theme.withAlpha(Theme.palette.brand, 80)
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                Accessible.description: root.errorText
                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                        return
                    if (event.modifiers & Qt.ControlModifier) {
                        event.accepted = true
                        root.sendRequested()
                    } else if (root.singleLine) {
                        event.accepted = true
                    }
                }
                onTextChanged: {
                    if (root.capped === null)
                        return
                    const kept = root.capped(editor.text)
                    if (kept !== editor.text) {
                        editor.text = kept
                        editor.cursorPosition = kept.length
                    }
                }
                onCursorRectangleChanged: {
                    if (editor.cursorRectangle.y < scroller.contentY)
                        scroller.contentY = editor.cursorRectangle.y
                    else if (editor.cursorRectangle.y + editor.cursorRectangle.height > scroller.contentY + scroller.height)
                        scroller.contentY = editor.cursorRectangle.y + editor.cursorRectangle.height - scroller.height
                }

                Text {
                    width: editor.width
                    visible: editor.text === ""
                    text: root.hintText
                    wrapMode: Text.Wrap
                    font: editor.font
                    color: Theme.palette.quiet
                    Accessible.ignored: true
                }
            }
        }
    }
    Text {
        width: root.width
        visible: root.failed
        text: root.errorText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.palette.usedUp
        Accessible.role: Accessible.StaticText
        Accessible.name: root.errorText
    }
}
