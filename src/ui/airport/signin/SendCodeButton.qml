import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nelmo

// The send-code button inside the code field: "Send code", or the seconds left before another code may
// be asked for; a white ring while the request runs.
KitButton {
    id: root

    required property QtObject form
    required property real minWidth

    readonly property real ringSize: 16

    implicitWidth: Math.max(root.minWidth, label.implicitWidth + root.leftPadding + root.rightPadding)
    implicitHeight: 38
    horizontalPadding: 12
    enabled: root.form.canSendCode
    text: root.form.sendCodeLabel

    contentItem: Item {
        Text {
            id: label

            anchors.fill: parent
            visible: !root.form.sending
            text: root.text
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.textTheme.labelLarge.font
            color: root.enabled ? Theme.palette.white : Theme.withAlpha(Theme.scheme.onSurface, 97)
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: root.ringSize
            height: root.ringSize
            visible: root.form.sending
            running: root.form.sending
            Material.accent: Theme.palette.white
        }
    }
    background: Rectangle {
        radius: 10
        color: root.enabled || root.form.sending ? Theme.palette.brand : Theme.scheme.surfaceContainerHighest
    }
}
