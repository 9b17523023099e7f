pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// A message for the user with Confirm (true) and, when `cancelable`, Cancel (false) before it. The text is
// shown as it stands (never as markup), can be selected, and scrolls beyond 200 in height.
CommonDialog {
    id: root

    required property string message
    property bool cancelable: true

    readonly property real messageWidth: 300
    readonly property real messageMaxHeight: 200

    actions: [
        Button {
            visible: root.cancelable
            flat: true
            text: qsTrId("cancel")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.done(false)
        },
        Button {
            flat: true
            text: qsTrId("confirm")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.done(true)
        }
    ]

    Flickable {
        width: Math.min(root.messageWidth, parent.width)
        height: Math.min(messageText.implicitHeight, root.messageMaxHeight)
        contentHeight: messageText.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: messageText

            width: parent.width
            text: root.message
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Theme.textTheme.labelLarge.font
            color: Theme.scheme.onSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: root.message
        }
    }
}
