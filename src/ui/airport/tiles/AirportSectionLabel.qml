import QtQuick
import Nelmo

// The caption over a section card.
Text {
    id: root

    leftPadding: Theme.space.xSmall
    color: Theme.scheme.onSurfaceVariant
    font.pixelSize: 13 * Theme.textScale
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Heading
    Accessible.name: root.text
}
