import QtQuick
import Nelmo

// One log line: the payload as selectable text in its level's colour, under it the level as a chip that
// hands its name to `keywordChosen`, and the time at the right; a thin divider below.
Item {
    id: root

    required property string payload
    required property string logLevel
    required property string dateTime

    readonly property real horizontalInset: 16
    readonly property real verticalInset: 8
    readonly property real lineGap: 4
    readonly property real dividerThickness: 1

    signal keywordChosen(string keyword)

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: column.implicitHeight + 2 * root.verticalInset + root.dividerThickness
    Accessible.role: Accessible.ListItem
    Accessible.name: root.payload

    Column {
        id: column

        x: root.horizontalInset
        y: root.verticalInset
        width: root.width - 2 * root.horizontalInset
        spacing: root.lineGap

        TextEdit {
            width: parent.width
            text: root.payload
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Theme.textTheme.bodyLarge.font
            color: Theme.logLevelColor(root.logLevel) ?? Theme.scheme.onSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: root.payload
        }
        Item {
            width: parent.width
            height: chip.implicitHeight

            CommonChip {
                id: chip

                objectName: "levelChip"
                label: root.logLevel
                onClicked: root.keywordChosen(root.logLevel)
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.dateTime
                font: Theme.textTheme.bodySmall.font
                color: Theme.scheme.onSurfaceVariant
                Accessible.ignored: true
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.dividerThickness
        color: Theme.scheme.outlineVariant
    }
}
