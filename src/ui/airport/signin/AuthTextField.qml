pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Nelmo

// A field of the sign-in forms: filled with the soft brand shade, a leading icon, an optional trailing
// button, a rounded outline that turns brand-coloured with focus and error-coloured for a failed check,
// and the check's message under it. The form decides when the message shows.
Column {
    id: root

    required property string hintText
    required property string iconName
    // Names the field for screen readers.
    required property string accessibleName
    property bool obscured: false
    property string errorText
    property alias text: editor.text
    property int inputMethodHints: Qt.ImhNone
    property color fillColor: Theme.palette.brandSoft
    // A button inside the field's right end.
    property Component trailing: null

    readonly property real radius: Theme.radius.medium
    readonly property real leadingIconSize: 18
    readonly property real hintSize: 14.5
    readonly property real textSize: 15
    readonly property real fieldHeight: 52
    readonly property bool failed: root.errorText !== ""
    readonly property color outlineColor: {
        if (root.failed) {
            return editor.activeFocus ? Theme.scheme.error : Theme.withAlpha(Theme.scheme.error, 153)
        }
        return editor.activeFocus ? Theme.palette.brand : Theme.withAlpha(Theme.scheme.outline, 153)
    }

    // Enter in the field.
    signal accepted

    function forceFieldFocus() {
        editor.forceActiveFocus()
    }

    spacing: Theme.space.small

    T.TextField {
        id: editor

        width: root.width
        height: root.fieldHeight
        leftPadding: 14 + root.leadingIconSize + 10
        rightPadding: trailingHolder.width + 12
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.inputMethodHints
        font: Theme.textTheme.bodyLarge.withSize(root.textSize).font
        color: Theme.scheme.onSurface
        selectionColor: Theme.withAlpha(Theme.palette.brand, 80)
        selectByMouse: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.description: root.errorText
        onAccepted: root.accepted()

        Text {
            anchors.left: parent.left
            anchors.leftMargin: editor.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            // A narrow field cuts its hint rather than letting it run under the trailing button.
            width: editor.width - editor.leftPadding - editor.rightPadding
            elide: Text.ElideRight
            text: root.hintText
            visible: editor.text === ""
            font: Theme.textTheme.bodyLarge.withSize(root.hintSize).font
            color: Theme.withAlpha(Theme.scheme.onSurfaceVariant, 166)
            Accessible.ignored: true
        }

        background: Rectangle {
            radius: root.radius
            color: root.fillColor
            border.width: editor.activeFocus ? 1.5 : 1
            border.color: root.outlineColor

            KitIcon {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: root.leadingIconSize
                color: Theme.scheme.onSurfaceVariant
            }
        }

        Loader {
            id: trailingHolder

            anchors.right: parent.right
            anchors.rightMargin: Theme.space.small
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.trailing
            width: item ? item.implicitWidth : 0
        }
    }

    Text {
        width: root.width
        visible: root.failed
        text: root.errorText
        wrapMode: Text.Wrap
        leftPadding: Theme.space.large
        font: Theme.textTheme.bodySmall.font
        color: Theme.scheme.error
        Accessible.role: Accessible.StaticText
        Accessible.name: root.errorText
    }
}
