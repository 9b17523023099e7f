import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// A round glow of the brand colour that fades to nothing from its centre; it takes no pointer input.
RadialGradient {
    id: root

    required property real size

    readonly property int centreAlpha: 70

    width: root.size
    height: root.size
    enabled: false
    Accessible.ignored: true
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.withAlpha(AirportColors.brand, root.centreAlpha)
        }
        GradientStop {
            position: 0.5
            color: Theme.withAlpha(AirportColors.brand, 0)
        }
    }
}
