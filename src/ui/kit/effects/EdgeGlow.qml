import QtQuick
import Nelmo

// A glow around this item's rectangle: fading out from its edges to `glowRadius` beyond them, its outer
// corners rounded by `cornerRadius`. A blurred picture, which every renderer draws (the software one
// draws no shader effect).
Item {
    id: root

    property real glowRadius: 0
    property real cornerRadius: root.glowRadius
    property color color: "transparent"

    enabled: false
    Accessible.ignored: true

    SoftShadow {
        id: picture

        x: -picture.margin
        y: -picture.margin
        width: root.width + 2 * picture.margin
        height: root.height + 2 * picture.margin
        color: root.color
        blur: root.glowRadius
        cornerRadius: Math.max(0, root.cornerRadius - root.glowRadius)
    }
}
