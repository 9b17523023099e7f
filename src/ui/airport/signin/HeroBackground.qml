import QtQuick
import Nelmo

// The hero's dark gradient from the top-left to the bottom-right corner.
GradientFill {
    start: Qt.point(0, 0)
    end: Qt.point(width, height)
    colors: [Theme.palette.heroStart, Theme.palette.heroMiddle, Theme.palette.heroEnd]
    positions: [0, 0.55, 1]
}
