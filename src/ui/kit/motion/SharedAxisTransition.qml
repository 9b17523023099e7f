import QtQuick
import Nelmo

// One page's part of the horizontal shared-axis motion: it slides from `fromX` to `toX`; a leaving page
// fades out during the first 30 %, an entering one fades in during the rest.
Transition {
    id: root

    property real fromX: 0
    property real toX: 0
    property bool entering: true
    property int duration: Theme.motion.medium2

    ParallelAnimation {
        NumberAnimation {
            property: "x"
            from: root.fromX
            to: root.toX
            duration: root.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.fastOutSlowIn
        }
        SequentialAnimation {
            PropertyAction {
                property: "opacity"
                value: root.entering ? 0 : 1
            }
            PauseAnimation {
                duration: root.entering ? root.duration * 0.3 : 0
            }
            NumberAnimation {
                property: "opacity"
                to: root.entering ? 1 : 0
                duration: root.entering ? root.duration * 0.7 : root.duration * 0.3
            }
        }
    }
}
