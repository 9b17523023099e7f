import QtQuick
import Nelmo

// A round glow of the brand colour that fades to nothing from its centre; it takes no pointer input.
GradientFill {
    id: root

    required property real size

    readonly property int centreAlpha: 70

    width: root.size
    height: root.size
    enabled: false
    Accessible.ignored: true
    kind: GradientFill.Radial
    colors: [Theme.withAlpha(Theme.palette.brand, root.centreAlpha), Theme.withAlpha(Theme.palette.brand, 0)]
    positions: [0, 1]
}
