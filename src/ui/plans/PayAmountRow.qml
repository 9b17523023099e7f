import QtQuick
import QtQuick.Layouts
import Nelmo

// One row of a cost breakdown: the label at the left, an optional icon and the value at the right in
// tabular figures, larger and heavier when emphasised.
RowLayout {
    id: root

    required property string label
    required property string value
    property color valueColor: Theme.palette.cardInk
    property bool emphasised: false
    property string iconName: ""

    readonly property real labelSize: 14
    readonly property real valueSize: root.emphasised ? 18 : 15
    readonly property real iconSize: 16

    spacing: Theme.space.small
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + " " + root.value

    Text {
        Layout.fillWidth: true
        text: root.label
        font: Theme.textTheme.bodyMedium.withSize(root.labelSize).font
        color: Theme.palette.slate
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    KitIcon {
        visible: root.iconName !== ""
        name: root.iconName
        size: root.iconSize
        color: root.valueColor
    }
    Text {
        objectName: "amountValue"
        text: root.value
        font.family: Theme.textTheme.bodyMedium.font.family
        font.pixelSize: root.valueSize * Theme.textScale
        font.weight: root.emphasised ? Font.Bold : Font.DemiBold
        color: root.valueColor
        Accessible.ignored: true
    }
}
