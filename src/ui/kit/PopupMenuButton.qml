pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// An entry of a popup menu as a button, at least 200 wide.
KitButton {
    id: root

    // None once the entry is gone while its menu is being taken down after it.
    required property PopupMenuEntry entry

    readonly property string entryLabel: root.entry !== null ? root.entry.label : ""
    readonly property string entryIcon: root.entry !== null ? root.entry.icon : ""
    readonly property bool danger: root.entry !== null && root.entry.danger
    readonly property bool opensSubMenu: root.entry !== null && root.entry.subEntries.length > 0
    readonly property bool actionable: root.opensSubMenu || (root.entry !== null && root.entry.action !== null)
    readonly property color foreground: {
        const color = root.danger ? Theme.scheme.onError : Theme.scheme.onSurface
        return root.actionable ? color : Theme.withAlpha(color, 77)
    }
    readonly property color fill: root.danger ? Theme.scheme.error : Theme.scheme.surfaceContainer
    readonly property real minWidth: 200
    // The menu's corner radius, for an entry lying at its top or bottom.
    property real cornerRadius: 0
    property bool roundsTop: false
    property bool roundsBottom: false

    enabled: root.actionable
    implicitWidth: Math.max(root.minWidth, leftPadding + content.implicitWidth + rightPadding)
    leftPadding: Theme.space.xLarge
    topPadding: Theme.space.xLarge
    bottomPadding: Theme.space.xLarge
    rightPadding: 64
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: root.opensSubMenu ? Accessible.ButtonMenu : Accessible.MenuItem
    Accessible.name: root.entryLabel

    // An entry at the menu's top or bottom rounds those corners itself: the card's own rounding is a
    // mask, which the software renderer does not draw.
    background: RoundedEndsFill {
        roundsTop: root.roundsTop
        roundsBottom: root.roundsBottom
        cornerRadius: root.cornerRadius
        color: root.fill

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.foreground
            opacity: root.pressed ? 0.12 : root.hovered || root.visualFocus ? 0.08 : 0
        }
    }
    contentItem: Row {
        id: content

        spacing: Theme.space.xLarge

        KitIcon {
            visible: root.entryIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.entryIcon
            size: 19
            color: root.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.entryLabel
            font.family: Theme.textTheme.bodyMedium.font.family
            font.pixelSize: 15 * Theme.textScale
            color: root.foreground
            Accessible.ignored: true
        }
    }
}
