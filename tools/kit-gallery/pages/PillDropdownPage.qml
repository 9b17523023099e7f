import QtQuick
import Nelmo
import KitGallery

// The pill dropdown: without badges and descriptions, with both, a long label cut after two lines, and
// one near the bottom of the window, whose list opens upward.
GalleryPage {
    id: root

    readonly property var plainItems: [{
            label: "Full domain"
        }, {
            label: "Domain suffix"
        }, {
            label: "IPv4 address"
        }]
    readonly property var badgedItems: [{
            label: "Direct — not through VPN",
            description: "Bypass the VPN and go straight out.",
            icon: "fast_forward",
            color: Theme.palette.protectedGreen
        }, {
            label: "Block this connection",
            description: "Refuse the connection.",
            icon: "block",
            color: Theme.scheme.error
        }, {
            label: "Through VPN (same as on the home screen)",
            description: "Hand off to the main router.",
            icon: "shuffle",
            color: Theme.palette.routing
        }]
    readonly property var longItems: [{
            label: "Inbound connection name on this device, a label long enough to need a second line and more"
        }]

    Specimen {
        caption: "labels only; the chosen row bold with a check mark"
        PillDropdown {
            id: plain
            width: 320
            text: "Match type"
            items: root.plainItems
            onActivated: index => plain.currentIndex = index
        }
    }
    Specimen {
        caption: "badges and descriptions"
        PillDropdown {
            id: badged
            width: 320
            text: "Target"
            items: root.badgedItems
            currentIndex: 2
            onActivated: index => badged.currentIndex = index
        }
    }
    Specimen {
        caption: "a long label: two lines, then an ellipsis; disabled"
        Row {
            spacing: Theme.space.medium
            PillDropdown {
                width: 240
                text: "Long"
                items: root.longItems
            }
            PillDropdown {
                width: 240
                enabled: false
                opacity: 0.38
                text: "Disabled"
                items: root.plainItems
            }
        }
    }
}
