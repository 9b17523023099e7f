import QtQuick
import Nelmo

// A compact icon button for app bars and card headers: 4 to each side, an icon of 20 scaled as a size,
// a tap area as small as the drawing.
IconButton {
    iconSize: Theme.measure.ap(20)
    leftPadding: 4
    rightPadding: 4
    topPadding: 4
    bottomPadding: 4
    implicitWidth: iconSize + leftPadding + rightPadding
    implicitHeight: iconSize + topPadding + bottomPadding
}
