import QtQuick
import Nelmo

// A form with a floating action button: the content centred, `floating` at the bottom right corner,
// 16 from both edges.
Item {
    id: root

    default property alias content: body.data
    property Item floating

    Item {
        id: body
        anchors.fill: parent
    }
    Item {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space.xLarge
        width: root.floating ? root.floating.implicitWidth : 0
        height: root.floating ? root.floating.implicitHeight : 0
        children: root.floating ? [root.floating] : []
    }
}
