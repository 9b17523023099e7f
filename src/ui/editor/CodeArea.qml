pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The text of the file editor page: line numbers and fold markers at the left, the document in
// JetBrains Mono coloured by its language, 16 of space at the right, scroll bars that show while
// scrolling. A right click (or a long press) asks for the selection toolbar.
Item {
    id: root

    required property CodeDocument document
    required property bool readOnly
    // What a screen reader calls the text.
    property string accessibleName
    readonly property alias textEdit: edit
    readonly property alias flickable: flick
    readonly property real rightGap: Theme.space.xLarge

    // The selection toolbar is asked for at this point of the text.
    signal toolbarRequested(point at)

    // Scrolls the least that shows `rect` of the text.
    function reveal(rect: rect) {
        if (rect.y < flick.contentY)
            flick.contentY = rect.y
        else if (rect.y + rect.height > flick.contentY + flick.height)
            flick.contentY = rect.y + rect.height - flick.height
        if (rect.x < flick.contentX)
            flick.contentX = rect.x
        else if (rect.x + rect.width > flick.contentX + flick.width)
            flick.contentX = rect.x + rect.width - flick.width
    }

    Rectangle {
        anchors.fill: parent
        color: root.document.background
    }
    CodeGutter {
        id: gutter
        objectName: "codeGutter"
        width: gutter.implicitWidth
        height: root.height
        textDocument: edit.textDocument
        languages: root.document.languages
        contentY: flick.contentY
        topPadding: edit.topPadding
        font: edit.font
        color: root.document.lineNumberColor
    }
    Flickable {
        id: flick

        anchors.left: gutter.right
        anchors.right: parent.right
        anchors.rightMargin: root.rightGap
        height: root.height
        contentWidth: edit.width
        contentHeight: edit.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        TextEdit {
            id: edit
            objectName: "codeText"

            // Sized by its content size, never by its implicit size: asking a TextEdit for that makes it
            // lay the whole document out again at every keystroke (seconds on a file of a few MB).
            width: Math.max(flick.width, edit.contentWidth + edit.leftPadding + edit.rightPadding)
            height: Math.max(flick.height, edit.contentHeight + edit.topPadding + edit.bottomPadding)
            topPadding: Theme.space.small
            bottomPadding: Theme.space.small
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.NoWrap
            font.family: Theme.monoFamily
            font.pixelSize: Theme.measure.ap(Theme.textTheme.bodyLarge.font.pixelSize)
            color: root.document.textColor
            selectByMouse: true
            persistentSelection: true
            readOnly: root.readOnly
            activeFocusOnPress: !root.readOnly
            Accessible.role: Accessible.EditableText
            Accessible.name: root.accessibleName
            onCursorRectangleChanged: {
                if (edit.activeFocus)
                    root.reveal(edit.cursorRectangle)
            }

            // The text area draws no text: this layer draws the visible lines over it, under the cursor.
            cursorDelegate: Item {
                id: cursor

                // Shown steady while the caret moves, blinking at the platform's rate while it rests.
                property bool lit: true

                width: 1
                visible: edit.cursorVisible
                Rectangle {
                    anchors.fill: parent
                    color: edit.color
                    visible: cursor.lit
                }
                Timer {
                    id: blink

                    interval: Qt.styleHints.cursorFlashTime / 2
                    running: cursor.visible && interval > 0
                    repeat: true
                    onTriggered: cursor.lit = !cursor.lit
                    onRunningChanged: cursor.lit = true
                }
                Connections {
                    target: edit
                    function onCursorPositionChanged() {
                        cursor.lit = true
                        if (blink.running)
                            blink.restart()
                    }
                }
            }
            CodeTextLayer {
                objectName: "codeTextLayer"
                z: -1
                x: flick.contentX
                y: flick.contentY
                width: flick.width
                height: flick.height
                textArea: edit
                textDocument: edit.textDocument
                font: edit.font
                color: edit.color
                selectionColor: Theme.withAlpha(Theme.scheme.primary, 61)
                selectionStart: edit.selectionStart
                selectionEnd: edit.selectionEnd
                textOrigin: Qt.point(edit.leftPadding, edit.topPadding)
            }
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => root.toolbarRequested(eventPoint.position)
            }
            TapHandler {
                acceptedDevices: PointerDevice.TouchScreen
                onLongPressed: root.toolbarRequested(point.position)
            }
        }
    }
}
