import QtQuick
import Nelmo
import KitGallery

// The list input page as opened, while selecting, and emptied.
GalleryPage {
    id: root

    Specimen {
        caption: "as opened (a long press drags a row)"
        ListInputPage {
            width: 340
            height: 420
            title: "Bypass domains"
            items: ["localhost", "*.local", "127.0.0.1", "10.0.0.0/8"]
        }
    }
    Specimen {
        caption: "edited and selecting"
        ListInputPage {
            id: selecting
            width: 340
            height: 420
            title: "Bypass domains"
            items: ["localhost", "*.local", "127.0.0.1"]
            Component.onCompleted: {
                selecting.editor.add("example.com")
                selecting.editor.toggleSelected("*.local")
            }
        }
    }
    Specimen {
        caption: "edited, nothing selected: reset offered"
        ListInputPage {
            id: edited
            width: 340
            height: 420
            title: "Bypass domains"
            items: ["localhost"]
            Component.onCompleted: edited.editor.add("example.com")
        }
    }
    Specimen {
        caption: "empty"
        ListInputPage {
            width: 340
            height: 300
            title: "Bypass domains"
            items: []
        }
    }

    OverlayHost {
        backdrop: root
    }
}
