import QtQuick
import Nelmo

// A compact filled button for app bars: 8 to the left and right, nothing above and below, a tap area as
// small as the drawing.
FilledButton {
    leftPadding: Theme.space.medium
    rightPadding: Theme.space.medium
    topPadding: 0
    bottomPadding: 0
    implicitHeight: 32
}
