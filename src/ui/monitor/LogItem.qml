import QtQuick
import Nelmo

// One log line: the payload as selectable text in its level's colour, under it the level as a chip that
// hands its name to `keywordChosen`, and the time at the right; a thin divider below. A burst of lines
// can need a screenful of new rows in one frame, so a row is made of plain texts at first: its chip is
// made between frames (in a place of its final height), and the payload turns into a selectable editor
// only while the pointer is over it or part of it is selected.
Item {
    id: root

    required property string payload
    required property string logLevel
    required property string dateTime
    // The height of a level chip, the same on every row, so that a row keeps its height while its chip is
    // still being made.
    required property real chipHeight

    readonly property real horizontalInset: 16
    readonly property real verticalInset: 8
    readonly property real lineGap: 4
    readonly property real dividerThickness: 1
    // Whether part of the payload is selected in its editor; kept as the selection changes, so that the
    // loader that makes the editor does not read the editor it makes.
    property bool holdsSelection: false

    signal keywordChosen(string keyword)

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: payloadText.height + root.lineGap + root.chipHeight + 2 * root.verticalInset
                    + root.dividerThickness
    Accessible.role: Accessible.ListItem
    Accessible.name: root.payload

    HoverHandler {
        id: hover
    }
    Text {
        id: payloadText

        x: root.horizontalInset
        y: root.verticalInset
        width: root.width - 2 * root.horizontalInset
        text: root.payload
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyLarge.font
        color: Theme.logLevelColor(root.logLevel) ?? Theme.scheme.onSurface
        visible: selectable.status !== Loader.Ready
        Accessible.role: Accessible.StaticText
        Accessible.name: root.payload
    }
    Loader {
        id: selectable

        anchors.fill: payloadText
        active: hover.hovered || root.holdsSelection
        sourceComponent: TextEdit {
            objectName: "selectablePayload"
            text: root.payload
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: payloadText.font
            color: payloadText.color
            Accessible.role: Accessible.StaticText
            Accessible.name: root.payload
        }
    }
    Connections {
        target: selectable.item as TextEdit

        function onSelectedTextChanged() {
            root.holdsSelection = (selectable.item as TextEdit).selectedText !== ""
        }
    }
    Loader {
        id: chip

        x: root.horizontalInset
        anchors.top: payloadText.bottom
        anchors.topMargin: root.lineGap
        height: root.chipHeight
        active: false
        asynchronous: true
        sourceComponent: CommonChip {
            objectName: "levelChip"
            label: root.logLevel
            onClicked: root.keywordChosen(root.logLevel)
        }
        // Started once the row is made: started while the list makes its rows, it would be made at once
        // with them.
        Component.onCompleted: Qt.callLater(() => chip.active = true)
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalInset
        anchors.verticalCenter: chip.verticalCenter
        text: root.dateTime
        font: Theme.textTheme.bodySmall.font
        color: Theme.scheme.onSurfaceVariant
        Accessible.ignored: true
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.dividerThickness
        color: Theme.scheme.outlineVariant
    }
}
