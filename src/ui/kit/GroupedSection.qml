pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// A section of rows in one block with rounded corners: the header when there are rows, then each row on
// its own filled panel, 2 apart. The block stays, empty, when there are no rows.
Column {
    id: root

    property string title
    default property alias rows: rowHolder.data
    readonly property real blockRadius: Theme.radius.card
    readonly property real panelRadius: Theme.radius.extraSmall
    readonly property real rowGap: 2

    width: parent ? parent.width : implicitWidth

    ListHeader {
        visible: root.title !== "" && rowHolder.children.length > 0
        width: root.width
        title: root.title
    }
    Item {
        id: block

        width: root.width
        height: rowHolder.height
        layer.enabled: block.height > 0
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: block.width
                height: block.height
                radius: root.blockRadius
            }
        }

        Repeater {
            model: rowHolder.children

            Rectangle {
                required property Item modelData

                y: modelData.y
                width: block.width
                height: modelData.height
                visible: modelData.visible
                radius: root.panelRadius
                color: Theme.scheme.surfaceContainerHigh
            }
        }
        Column {
            id: rowHolder

            width: block.width
            spacing: root.rowGap
        }
    }
}
