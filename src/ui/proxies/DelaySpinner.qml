import QtQuick
import Nelmo

// The small turning arc a delay shows while its test runs.
ProgressArc {
    id: root

    strokeWidth: 2
    startAngle: 0
    spanAngle: 270
    color: Theme.scheme.primary
    trackColor: "transparent"
    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("loading")

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
