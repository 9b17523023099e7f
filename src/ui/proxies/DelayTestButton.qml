import QtQuick
import Nelmo

// The floating delay test: a rounded square in the brand colour with the ping icon. Pressed, it shrinks
// and fades away while its test runs (`running`, which the owner sets from the test it starts) and
// returns when the test is over; it cannot be pressed meanwhile.
KitButton {
    id: root

    property bool running: false

    readonly property color fillColor: Theme.palette.brand
    readonly property color iconColor: Theme.palette.white
    readonly property real side: 40
    readonly property real cornerRadius: Theme.radius.medium
    readonly property real iconSize: 22
    readonly property int duration: Theme.motion.medium4
    // 1 shown, 0 gone.
    property real shownShare: 1

    signal triggered

    implicitWidth: root.side
    implicitHeight: root.side
    scale: root.shownShare
    opacity: Math.max(0, Math.min(1, root.shownShare))
    enabled: !root.running && !motion.running
    text: qsTrId("delayTest")

    onClicked: {
        root.triggered()
    }
    onRunningChanged: {
        motion.stop()
        motion.to = root.running ? 0 : 1
        motion.start()
    }

    background: Rectangle {
        radius: root.cornerRadius
        color: root.fillColor
    }
    contentItem: KitIcon {
        name: "network_ping"
        size: root.iconSize
        color: root.iconColor
    }

    NumberAnimation {
        id: motion
        target: root
        property: "shownShare"
        duration: root.duration
        easing.type: Easing.InOutBack
    }
}
