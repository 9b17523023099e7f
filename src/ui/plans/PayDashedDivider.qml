import QtQuick
import Nelmo

// A rule of 5 × 1 dashes in light grey, one for every whole 9 px of the width, spread evenly.
Canvas {
    id: root

    readonly property real dashLength: 5
    readonly property real dashPitch: 9
    readonly property int dashes: Math.floor(root.width / root.dashPitch)
    readonly property color dashColor: Theme.palette.divider

    implicitHeight: 1
    Accessible.ignored: true
    onDashesChanged: root.requestPaint()
    onWidthChanged: root.requestPaint()
    onPaint: {
        const context = root.getContext("2d")
        context.clearRect(0, 0, root.width, root.height)
        context.fillStyle = root.dashColor
        const step = root.dashes > 0 ? root.width / root.dashes : 0
        for (let index = 0; index < root.dashes; ++index) {
            context.fillRect(index * step + (step - root.dashLength) / 2, 0, root.dashLength, 1)
        }
    }
}
