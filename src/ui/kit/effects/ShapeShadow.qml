import QtQuick
import Nelmo

// The soft shadow of a sibling shape, moved down by `offset`; declared before the shape so that it lies
// under it.
SoftShadow {
    id: root

    required property Item shape
    property real offset: 0

    x: root.shape.x - root.margin
    y: root.shape.y + root.offset - root.margin
    width: root.shape.width + 2 * root.margin
    height: root.shape.height + 2 * root.margin
    enabled: false
    Accessible.ignored: true
}
