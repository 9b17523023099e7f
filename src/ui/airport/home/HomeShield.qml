import QtQuick
import Nelmo

// The shield: a rounded square tinted toward the status colour, with a spinner while connecting and a
// shield icon otherwise. Changes ease in and out.
Item {
    id: root

    required property int status
    required property color statusColor

    readonly property real side: 108
    readonly property real cornerRadius: 30
    readonly property real iconSize: 48
    readonly property real spinnerInset: 26
    readonly property int changeDuration: Theme.motion.long1
    readonly property bool connecting: root.status === HomeViewModel.Connecting
    readonly property bool protecting: root.status === HomeViewModel.Protected
    readonly property real tint: root.protecting ? 0.11 : root.connecting ? 0.09 : 0.10

    width: root.side
    height: root.side
    Accessible.ignored: true

    EdgeGlow {
        anchors.fill: box
        glowRadius: 18
        cornerRadius: root.cornerRadius + glowRadius
        color: Qt.alpha(root.statusColor, 0.18)
    }
    Rectangle {
        id: box

        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.mix(Theme.palette.page, root.statusColor, root.tint)
        border.width: root.protecting ? 0.45 : root.connecting ? 0.55 : 1
        border.color: root.protecting || root.connecting
            ? Theme.mix(root.statusColor, Theme.palette.page, 0.42)
            : Theme.mix(Theme.palette.unprotectedBorder, Theme.palette.page, 0.38)

        Behavior on color {
            ColorAnimation {
                duration: root.changeDuration
                easing.type: Easing.InOutCubic
            }
        }
    }
    HomeSpinner {
        anchors.fill: parent
        anchors.margins: root.spinnerInset
        visible: root.connecting
        color: root.statusColor
        strokeWidth: 2.5
    }
    KitIcon {
        anchors.centerIn: parent
        visible: !root.connecting
        name: root.protecting ? "verified_user" : "shield"
        size: root.iconSize
        color: root.statusColor
    }
}
