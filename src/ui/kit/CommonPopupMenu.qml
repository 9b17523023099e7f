pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Nelmo

// The card of a popup menu: its entries on the surface-container colour, raised, with rounded corners,
// as wide as its widest entry.
FocusScope {
    id: root

    property list<PopupMenuEntry> entries

    readonly property real cornerRadius: 14

    signal closeRequested

    function focusFirst() {
        items.focusFirst()
    }
    function showEntries() {
        items.showEntries()
    }

    implicitWidth: items.implicitWidth
    implicitHeight: items.implicitHeight

    Accessible.role: Accessible.PopupMenu

    EdgeGlow {
        anchors.fill: card
        anchors.topMargin: Theme.space.small
        glowRadius: 12
        cornerRadius: root.cornerRadius + glowRadius
        color: Theme.withAlpha(Theme.scheme.shadow, 40)
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.scheme.surfaceContainer
        // The software renderer draws no shader effect: the mask would hide what it shapes.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: card.width
                height: card.height
                radius: root.cornerRadius
            }
        }

        PopupMenuItems {
            id: items

            width: parent.width
            height: parent.height
            focus: true
            entries: root.entries
            cornerRadius: root.cornerRadius
            onCloseRequested: root.closeRequested()
        }
    }
}
