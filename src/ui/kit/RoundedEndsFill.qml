import QtQuick
import Nelmo

// A fill whose top and/or bottom corners are rounded, in every renderer (a mask is a shader effect, which
// the software renderer does not draw): the rounded rectangle runs past the ends that stay square, which
// the clip cuts straight. Children lie on the rounded rectangle and take its `radius`.
Item {
    id: root

    property bool roundsTop: false
    property bool roundsBottom: false
    property real cornerRadius: 0
    property color color: "transparent"
    default property alias content: shape.data

    clip: root.roundsTop || root.roundsBottom
    enabled: false
    Accessible.ignored: true

    Rectangle {
        id: shape

        anchors.fill: parent
        anchors.topMargin: root.roundsTop || !root.clip ? 0 : -root.cornerRadius
        anchors.bottomMargin: root.roundsBottom || !root.clip ? 0 : -root.cornerRadius
        radius: root.clip ? root.cornerRadius : 0
        color: root.color
    }
}
