import QtQuick
import Nelmo

// The kit's entrance, once when made: over 300 ms (ease-in-out) the target fades in during the first
// 30 % and grows from 0.7 to full size with a decelerating curve. Apply its values to the item that
// enters: `opacity: enter.opacityValue; scale: enter.scaleValue`.
QtObject {
    id: root

    property real progress: 0
    readonly property real opacityValue: Math.min(1, root.progress / 0.3)
    readonly property real scaleValue: 0.7 + 0.3 * Curves.valueAt(Curves.legacyDecelerate, root.progress)
    readonly property bool running: animation.running

    readonly property NumberAnimation animation: NumberAnimation {
        id: animation
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: Theme.motion.medium2
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Curves.easeInOut
    }

    Component.onCompleted: animation.start()
}
