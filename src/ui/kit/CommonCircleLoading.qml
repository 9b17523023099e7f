import QtQuick
import Nelmo

// The circular loading indicator: a star in the primary colour that turns once every 3 s while its
// number of points swings between 3 and 9, 1 s each way. It fills the space it is given.
Item {
    id: root

    property color color: Theme.scheme.primary
    readonly property alias points: star.points
    readonly property int turnDuration: 3000

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("loading")

    StarShape {
        id: star
        anchors.fill: parent
        color: root.color
        layer.enabled: true

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: root.turnDuration
            loops: Animation.Infinite
            running: root.visible
        }
        SequentialAnimation on points {
            loops: Animation.Infinite
            running: root.visible
            NumberAnimation {
                from: 3
                to: 9
                duration: Theme.motion.extraLong4
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeInOut
            }
            NumberAnimation {
                from: 9
                to: 3
                duration: Theme.motion.extraLong4
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeInOut
            }
        }
    }
}
