import QtQuick
import QtQuick.Templates as T
import Nelmo

// A row of the change-password card: the icon on a tinted tile and a borderless hidden field whose
// label rises above the text once there is text or focus, the eye button, and the check's message.
Column {
    id: root

    required property string label
    required property string iconName
    property string errorText
    property bool hidden: true
    property alias text: editor.text

    readonly property real tileSize: 40
    readonly property real fieldHeight: 56
    readonly property bool raised: editor.activeFocus || editor.text !== ""

    spacing: Theme.space.xSmall

    Item {
        width: root.width
        height: root.fieldHeight

        Rectangle {
            id: tile

            anchors.verticalCenter: parent.verticalCenter
            width: root.tileSize
            height: root.tileSize
            radius: Theme.radius.medium
            color: Theme.withAlpha(Theme.palette.brand, 28)

            KitIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 20
                color: Theme.palette.brand
            }
        }
        T.TextField {
            id: editor

            anchors.left: tile.right
            anchors.leftMargin: 14
            anchors.right: eye.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            topPadding: 20
            verticalAlignment: TextInput.AlignVCenter
            echoMode: root.hidden ? TextInput.Password : TextInput.Normal
            font: Theme.textTheme.bodyLarge.font
            color: Theme.scheme.onSurface
            selectByMouse: true
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            Accessible.description: root.errorText

            Text {
                y: root.raised ? 4 : (editor.height - height) / 2
                text: root.label
                font: root.raised ? Theme.textTheme.bodySmall.font : Theme.textTheme.bodyLarge.font
                color: root.errorText !== "" ? Theme.scheme.error : editor.activeFocus ? Theme.palette.brand : Theme.scheme.onSurfaceVariant
                Accessible.ignored: true

                Behavior on y {
                    NumberAnimation {
                        duration: Theme.motion.short3
                    }
                }
            }
        }
        PasswordEye {
            id: eye

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            hidden: root.hidden
            onClicked: root.hidden = !root.hidden
        }
    }
    Text {
        width: root.width
        visible: root.errorText !== ""
        leftPadding: root.tileSize + 14
        text: root.errorText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.scheme.error
        Accessible.role: Accessible.StaticText
        Accessible.name: root.errorText
    }
}
