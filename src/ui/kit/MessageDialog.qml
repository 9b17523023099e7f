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
        DialogButton {
            visible: root.cancelable
            text: qsTrId("cancel")
            onClicked: root.done(false)
        },
        DialogButton {
            text: qsTrId("confirm")
            onClicked: root.done(true)
        }
    ]

    ScrollBody {
        width: Math.min(root.messageWidth, parent.width)
        height: Math.min(messageText.implicitHeight, root.messageMaxHeight)
        contentHeight: messageText.implicitHeight
        barRoom: root.contentHorizontalPadding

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
