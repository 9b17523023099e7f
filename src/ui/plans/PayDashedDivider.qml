import QtQuick
import QtQuick.Shapes
import Nelmo

// A rule of 5 × 1 dashes in light grey, one for every whole 9 px of the width, spread evenly.
Shape {
    id: root

    readonly property real dashLength: 5
    readonly property real dashPitch: 9
    readonly property int dashes: Math.floor(root.width / root.dashPitch)

    implicitHeight: 1
    Accessible.ignored: true

    ShapePath {
        strokeWidth: 1
        strokeColor: Theme.palette.divider
        fillColor: "transparent"
        PathMultiline {
            paths: {
                const lines = []
                const step = root.dashes > 0 ? root.width / root.dashes : 0
                for (let index = 0; index < root.dashes; ++index) {
                    const x = index * step + (step - root.dashLength) / 2
                    lines.push([Qt.point(x, 0.5), Qt.point(x + root.dashLength, 0.5)])
                }
                return lines
            }
        }
    }
}
