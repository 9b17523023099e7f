pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// The barrier under a modal route: a colour over the page, which it may blur. Tapping it dismisses the
// route (the popup's close policy does that); screen readers know it by the dismiss label.
Item {
    id: root

    // The page behind, blurred while `blurred`; nothing is blurred without one.
    property Item backdrop: null
    property bool blurred: true
    property color color: Theme.palette.barrier

    Accessible.role: Accessible.Button
    Accessible.name: BarrierTexts.dismiss

    GaussianBlur {
        // Read again when the barrier moves: a route lays it out below the window's own bar.
        readonly property point origin: {
            void (root.x + root.y)
            return root.backdrop ? root.backdrop.mapToItem(root, 0, 0) : Qt.point(0, 0)
        }

        // The software renderer draws no shader effect; the colour alone stays.
        visible: root.blurred && root.backdrop !== null && GraphicsInfo.api !== GraphicsInfo.Software
        x: origin.x
        y: origin.y
        width: root.backdrop ? root.backdrop.width : 0
        height: root.backdrop ? root.backdrop.height : 0
        source: visible ? root.backdrop : null
        deviation: Theme.blurDeviation
        radius: Math.ceil(Theme.blurDeviation * 2.5)
        samples: radius * 2 + 1
    }
    Rectangle {
        anchors.fill: parent
        color: root.color
    }
}
