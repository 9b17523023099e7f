pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A light dashed line across the width: one 5 by 1 dash for every whole 9 px, at least 1 and at most
// 200, spread evenly.
Item {
    id: root

    readonly property real dashWidth: 5
    readonly property real dashPitch: 9
    readonly property int maxDashes: 200
    readonly property int dashes: Math.max(1, Math.min(root.maxDashes, Math.floor(root.width / root.dashPitch)))

    implicitHeight: 1
    Accessible.ignored: true

    Repeater {
        model: root.dashes

        Rectangle {
            id: dash

            required property int index

            x: root.dashes > 1 ? dash.index * (root.width - root.dashWidth) / (root.dashes - 1) : 0
            width: root.dashWidth
            height: 1
            color: Theme.palette.divider
        }
    }
}
