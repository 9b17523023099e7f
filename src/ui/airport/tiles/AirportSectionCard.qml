import QtQuick
import Nelmo

// A white rounded card holding tiles and dividers in a column; a soft shadow unless `flat`.
Item {
    id: root

    property bool flat: false
    default property alias content: column.data

    readonly property real cornerRadius: Theme.radius.card

    implicitHeight: column.implicitHeight

    EdgeGlow {
        visible: !root.flat
        anchors.fill: surface
        anchors.topMargin: 3
        glowRadius: 10
        cornerRadius: root.cornerRadius + glowRadius
        color: Theme.palette.cardShadow
    }
    Rectangle {
        id: surface

        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.palette.white
    }
    Column {
        id: column

        width: root.width
    }
}
