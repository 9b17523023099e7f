pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The tile of a `TileEntry`: a tap runs the entry's `activated`, or, for a switch entry, asks for the
// other value through its `toggled`, as flipping the switch does; the switch shows `checked` as the owner
// gives it.
AirportTileItem {
    id: root

    required property TileEntry entry
    readonly property bool switchable: root.entry.switchable
    // Made for every tile, placed only at a switch entry's end.
    readonly property Item knob: KitSwitch {
        leftPadding: 0
        rightPadding: 0
        checked: root.checked
        checkable: false
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: root.entry.toggled(!root.checked)
    }

    objectName: root.entry.name
    iconName: root.entry.iconName
    accent: root.entry.accent
    titleColor: root.entry.titleColor
    text: root.entry.text
    subtitle: root.entry.subtitle
    trailingIcon: root.entry.trailingIcon
    trailing: root.switchable ? root.knob : null
    selected: root.entry.selected
    checkable: false
    checked: root.entry.checked
    Accessible.role: root.switchable ? Accessible.CheckBox : Accessible.Button
    Accessible.checkable: root.switchable
    Accessible.checked: root.checked
    onClicked: root.switchable ? root.entry.toggled(!root.checked) : root.entry.activated()
}
