import QtQuick
import Nelmo

// A text input of the ticket screens: white, a light outline that turns coral with focus and red
// for a failed check (the message under it), rounded 12. Enter breaks the line (unless it shows one line
// at most); Ctrl+Enter asks to send; Tab moves on to the next control.
// It is as tall as its lines, from `minimumLines` to `maximumLines`, and scrolls beyond; `capped` cuts
// what is typed or pasted (the form's own cut).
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
    readonly property real fieldPadding: Theme.space.large
    readonly property bool failed: root.errorText !== ""
    // One line: Enter adds none.
    readonly property bool singleLine: root.maximumLines === 1

    signal sendRequested

    function forceFieldFocus() {
        editor.forceActiveFocus()
    }

    spacing: Theme.space.small

    Rectangle {
        width: root.width
        height: editor.implicitHeight + 2 * root.fieldPadding
        radius: root.fieldRadius
        color: Theme.palette.white
        border.width: editor.activeFocus || root.failed ? 1.5 : 1
        border.color: root.failed ? Theme.palette.usedUp
                    : editor.activeFocus ? Theme.withAlpha(Theme.palette.brand, 166) : Theme.palette.fieldBorder

        // A press on the padding around the text focuses the text.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: editor.focusText()
        }
        GrowingTextArea {
            id: editor

            anchors.fill: parent
            anchors.margins: root.fieldPadding
            minimumLines: root.minimumLines
            maximumLines: root.maximumLines
            returnSubmits: root.singleLine
            wrapMode: root.singleLine ? TextEdit.NoWrap : TextEdit.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.title
            selectionColor: Theme.withAlpha(Theme.palette.brand, 80)
            hintText: root.hintText
            hintColor: Theme.palette.quiet
            accessibleName: root.accessibleName
            accessibleDescription: root.errorText
            onSubmitRequested: root.sendRequested()
            onTextChanged: {
                if (root.capped === null)
                    return
                const kept = root.capped(editor.text)
                if (kept !== editor.text) {
                    editor.text = kept
                    editor.cursorPosition = kept.length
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
