import QtQuick
import Nelmo

// The turning progress ring of the connecting state; it turns only while shown.
ProgressArc {
    id: root

    readonly property int turnDuration: Theme.motion.extraLong4

    spanAngle: 90
    trackColor: "transparent"
    Accessible.ignored: true

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: root.turnDuration
        loops: Animation.Infinite
        running: root.visible
    }
}
