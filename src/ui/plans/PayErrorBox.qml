import QtQuick
import QtQuick.Layouts
import Nelmo

// A pay error: a red-tinted box with an error icon and the text, as the panel worded it.
Rectangle {
    id: root

    required property string text

    readonly property real boxPadding: 12

    implicitHeight: row.implicitHeight + 2 * root.boxPadding
    radius: Theme.radius.medium
    color: Theme.palette.errorFill
    border.width: 1
    border.color: Theme.withAlpha(Theme.palette.errorAccent, 51)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: root.boxPadding
        spacing: Theme.space.medium

        KitIcon {
            Layout.alignment: Qt.AlignTop
            name: "error_outline"
            size: 20
            color: Theme.palette.errorAccent
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.errorAccent
            Accessible.ignored: true
        }
    }
}
