import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nelmo

// A flat text button of a dialog's action row, its text as written (the style would set it in capitals)
// in the primary colour at weight 600. Screen readers and the accessible actions find it by its text even
// where the style leaves the accessible name unset until assistive technology is running.
Button {
    id: root

    readonly property real textSize: 14
    readonly property real textSpacing: -0.1
    readonly property real sidePadding: 14
    readonly property real endPadding: 10

    flat: true
    leftPadding: root.sidePadding
    rightPadding: root.sidePadding
    topPadding: root.endPadding
    bottomPadding: root.endPadding
    font.capitalization: Font.MixedCase
    font.pixelSize: root.textSize * Theme.textScale
    font.weight: Font.DemiBold
    font.letterSpacing: root.textSpacing
    Material.foreground: Theme.scheme.primary
    Accessible.role: Accessible.Button
    Accessible.name: root.text
}
