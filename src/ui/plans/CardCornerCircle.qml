import QtQuick
import Nelmo

// A faint disc over the bottom-right corner of a rounded card (the item fills the card), reaching
// `overhang` past its right and bottom edges and cut by the card's rounded shape. A rectangle's clip is
// square, so the disc is drawn in three square-clipped parts: left of the corner's square, above it, and
// within it the corner's own quarter circle (that square lies wholly inside the disc).
Item {
    id: root

    required property real size
    required property real overhang
    required property real cornerRadius
    required property color color

    readonly property real discX: root.width + root.overhang - root.size
    readonly property real discY: root.height + root.overhang - root.size
    readonly property real cornerX: root.width - root.cornerRadius
    readonly property real cornerY: root.height - root.cornerRadius

    Accessible.ignored: true

    Item {
        x: root.discX
        y: root.discY
        width: root.cornerX - root.discX
        height: root.height - root.discY
        clip: true

        Rectangle {
            width: root.size
            height: root.size
            radius: root.size / 2
            color: root.color
        }
    }
    Item {
        x: root.cornerX
        y: root.discY
        width: root.cornerRadius
        height: root.cornerY - root.discY
        clip: true

        Rectangle {
            x: root.discX - root.cornerX
            width: root.size
            height: root.size
            radius: root.size / 2
            color: root.color
        }
    }
    Item {
        x: root.cornerX
        y: root.cornerY
        width: root.cornerRadius
        height: root.cornerRadius
        clip: true

        Rectangle {
            x: -root.cornerRadius
            y: -root.cornerRadius
            width: 2 * root.cornerRadius
            height: 2 * root.cornerRadius
            radius: root.cornerRadius
            color: root.color
        }
    }
}
