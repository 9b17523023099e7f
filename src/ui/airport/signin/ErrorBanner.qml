import QtQuick
import Nelmo

// The refusal of a sign-in screen in a red-tinted box.
Rectangle {
    id: root

    required property string text

    readonly property real iconSize: 16
    readonly property real textSize: 13

    implicitHeight: message.implicitHeight + 2 * 12
    radius: 10
    color: Theme.withAlpha(Theme.scheme.errorContainer, 153)
    border.width: 1
    border.color: Theme.withAlpha(Theme.scheme.error, 89)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text

    KitIcon {
        id: icon

        x: 12
        y: 12
        name: "error"
        size: root.iconSize
        color: Theme.scheme.error
    }
    Text {
        id: message

        anchors.left: icon.right
        anchors.leftMargin: Theme.space.medium
        anchors.right: parent.right
        anchors.rightMargin: Theme.space.large
        y: 12
        text: root.text
        wrapMode: Text.Wrap
        lineHeight: 1.4
        font: Theme.textTheme.bodyMedium.withSize(root.textSize).font
        color: Theme.scheme.onErrorContainer
        Accessible.ignored: true
    }
}
