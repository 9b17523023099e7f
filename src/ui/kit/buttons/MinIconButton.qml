import QtQuick
import Nelmo

// A compact icon button for app bars and card headers: 4 to each side, an icon of 20 scaled as a size,
// a tap area as small as the drawing.
IconButton {
    iconSize: Theme.measure.ap(20)
    leftPadding: Theme.space.xSmall
    rightPadding: Theme.space.xSmall
    topPadding: Theme.space.xSmall
    bottomPadding: Theme.space.xSmall
    implicitWidth: iconSize + leftPadding + rightPadding
    implicitHeight: iconSize + topPadding + bottomPadding
}
