import QtQuick
import Nelmo

// One message of a conversation: a caption (who wrote it, when) over the text in a bubble; the user's own
// on the right in coral, the support's on the left in grey, the corner at the writer's side left sharp.
// The text can be selected and copied.
Item {
    id: root

    required property string text
    required property bool mine
    required property string author
    required property string time
    property real bubbleMaxWidth: root.width

    readonly property real sideMargin: Theme.space.xLarge
    readonly property real bubbleRadius: 14
    readonly property real sharpRadius: 4
    readonly property real innerPadding: Theme.space.large
    readonly property color fill: root.mine ? Theme.palette.brand : Theme.palette.fieldFill
    readonly property color ink: root.mine ? Theme.palette.white : Theme.palette.supportText

    implicitHeight: caption.implicitHeight + Theme.space.xSmall + bubble.height

    Text {
        id: caption

        anchors.left: root.mine ? undefined : parent.left
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin
        text: root.author + "  " + root.time
        font: Theme.textTheme.labelSmall.font
        color: Theme.palette.slate
        Accessible.ignored: true
    }
    Rectangle {
        id: bubble

        objectName: "bubble"
        anchors.top: caption.bottom
        anchors.topMargin: Theme.space.xSmall
        anchors.left: root.mine ? undefined : parent.left
        anchors.right: root.mine ? parent.right : undefined
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin
        width: Math.min(root.bubbleMaxWidth, root.width - 2 * root.sideMargin,
                        measure.implicitWidth + 2 * root.innerPadding)
        height: body.implicitHeight + 2 * root.innerPadding
        radius: root.bubbleRadius
        color: root.fill

        // The writer's top corner stays sharp.
        Rectangle {
            x: root.mine ? bubble.width - width : 0
            width: root.bubbleRadius
            height: root.bubbleRadius
            radius: root.sharpRadius
            color: root.fill
        }
        Text {
            id: measure

            visible: false
            text: root.text
            textFormat: Text.PlainText
            font: body.font
        }
        TextEdit {
            id: body

            x: root.innerPadding
            y: root.innerPadding
            width: bubble.width - 2 * root.innerPadding
            text: root.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: root.ink
            selectionColor: Theme.withAlpha(root.mine ? Theme.palette.white : Theme.palette.brand, 90)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.author + ": " + root.text
        }
    }
}
