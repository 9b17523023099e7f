pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A selectable row on its own rounded panel, with a round check box at its end: the check box selects
// it, a press on the row runs `pressed`.
Item {
    id: root

    required property string title
    property bool isSelected: false
    property font titleFont: Theme.textTheme.bodyLarge.font

    readonly property real panelRadius: Theme.radius.card

    signal selected
    signal pressed

    implicitWidth: tile.implicitWidth + 32
    implicitHeight: tile.implicitHeight + 8

    Rectangle {
        id: panel

        x: 16
        y: 4
        width: root.width - 32
        height: tile.height
        radius: root.panelRadius
        color: root.isSelected ? Theme.withAlpha(Theme.scheme.secondaryContainer, 204)
                               : Theme.scheme.surfaceContainerHigh

        ListItem {
            id: tile

            width: parent.width
            title: root.title
            titleFont: root.titleFont
            minTileHeight: Theme.measure.bodyMediumHeight + 32
            titleColor: root.isSelected ? Theme.scheme.onSecondaryContainer : Theme.scheme.onSurfaceVariant
            background: Rectangle {
                radius: root.panelRadius
                color: tile.pressed ? Theme.withAlpha(Theme.scheme.onSurface, 31)
                     : tile.hovered ? Theme.withAlpha(Theme.scheme.onSurface, 20) : "transparent"
            }
            trailing: CommonCheckBox {
                id: check

                width: 24
                height: 24
                text: root.title
                checked: root.isSelected
                // Asks the owner and shows its answer again.
                onToggled: {
                    root.selected()
                    check.checked = Qt.binding(() => root.isSelected)
                }
            }
            onTapped: root.pressed()
        }
    }
}
