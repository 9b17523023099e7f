import QtQuick
import Nelmo

// Shows its child with the kit's entrance (fade in and grow from 0.7) once, when it is first shown; a
// new child later does not replay it. The box takes its child's size.
Item {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: enter.opacityValue
    scale: enter.scaleValue

    FadeScaleEnter {
        id: enter
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
