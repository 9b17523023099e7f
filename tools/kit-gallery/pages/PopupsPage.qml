import QtQuick
import Nelmo
import KitGallery

// The popup menu: opened from its button (near an edge it keeps 16 away), the card with plain, icon,
// dimmed and dangerous entries, and a sub-menu slid in.
GalleryPage {
    id: root

    property string lastAction: "none yet"

    Specimen {
        caption: "open from the button; last action: " + root.lastAction
        CommonPopupBox {
            id: box
            entries: root.profileEntries()
            MinIconButton {
                iconName: "more_vert"
                text: qsTrId("more")
                onClicked: box.open()
            }
        }
    }
    Specimen {
        caption: "the card: icon, dimmed and dangerous entries"
        CommonPopupMenu {
            entries: root.profileEntries()
        }
    }
    Specimen {
        caption: "a sub-menu slid in"
        Rectangle {
            width: subMenu.implicitWidth
            height: subMenu.implicitHeight
            radius: 14
            color: Theme.scheme.surfaceContainer
            PopupMenuItems {
                id: subMenu
                anchors.fill: parent
                entries: root.profileEntries()
                showsSubMenu: true
                subEntries: more.subEntries
                subMenuTitle: more.label
            }
        }
    }

    function profileEntries(): list<PopupMenuEntry> {
        return [edit, preview, unavailable, more, remove]
    }

    PopupMenuEntry {
        id: edit
        label: qsTrId("edit")
        icon: "edit"
        action: () => root.lastAction = "edit"
    }
    PopupMenuEntry {
        id: preview
        label: "Preview"
        icon: "visibility"
        action: () => root.lastAction = "preview"
    }
    PopupMenuEntry {
        id: unavailable
        label: "Sync (no subscription)"
        icon: "sync"
    }
    PopupMenuEntry {
        id: more
        label: qsTrId("more")
        icon: "more_horiz"
        subEntries: [
            PopupMenuEntry {
                label: "Override"
                action: () => root.lastAction = "override"
            },
            PopupMenuEntry {
                label: "Copy link"
                action: () => root.lastAction = "copy link"
            },
            PopupMenuEntry {
                label: "Export"
                action: () => root.lastAction = "export"
            }
        ]
    }
    PopupMenuEntry {
        id: remove
        label: qsTrId("delete")
        icon: "delete"
        danger: true
        action: () => root.lastAction = "delete"
    }
}
