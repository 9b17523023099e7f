import QtQuick
import Nelmo

// The small turning arc a delay shows while its test runs.
ProgressArc {
    id: root

    readonly property int turnDuration: Theme.motion.extraLong4
    readonly property real arcSpan: 270

    strokeWidth: 2
    startAngle: 0
    spanAngle: root.arcSpan
    color: Theme.scheme.primary
    trackColor: "transparent"
    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("loading")

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: root.turnDuration
        loops: Animation.Infinite
        running: root.visible
    }
}
