import QtQuick
import Nelmo

// The indeterminate circular progress: an arc in the primary colour on a faint track that turns once a
// second while it stretches from 20° to 270° and back, 700 ms each way. It turns only while shown.
ProgressArc {
    id: root

    implicitWidth: 38
    implicitHeight: 38
    strokeWidth: 3.4
    color: Theme.scheme.primary
    trackColor: Theme.withAlpha(Theme.scheme.primary, 31)
    spanAngle: 90
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTrId("loading")

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: Theme.motion.extraLong4
        loops: Animation.Infinite
        running: root.visible
    }
    SequentialAnimation on spanAngle {
        loops: Animation.Infinite
        running: root.visible

        NumberAnimation {
            from: 20
            to: 270
            duration: Theme.motion.extraLong1
            easing.type: Easing.InOutCubic
        }
        NumberAnimation {
            from: 270
            to: 20
            duration: Theme.motion.extraLong1
            easing.type: Easing.InOutCubic
        }
    }
}
