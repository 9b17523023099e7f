import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// The hero's dark gradient from the top-left to the bottom-right corner.
LinearGradient {
    start: Qt.point(0, 0)
    end: Qt.point(width, height)
    gradient: Gradient {
        GradientStop {
            position: 0
            color: AirportColors.heroStart
        }
        GradientStop {
            position: 0.55
            color: AirportColors.heroMiddle
        }
        GradientStop {
            position: 1
            color: AirportColors.heroEnd
        }
    }
}
