import QtQuick
import Nelmo
import KitGallery

// Copying with the toast that says so (the page copies an invite code as it opens): the default text,
// and a screen's own.
GalleryPage {
    id: root

    // Once the window has loaded the texts.
    Component.onCompleted: Qt.callLater(() => Clipboard.copy("NELMODEMO"))

    Specimen {
        caption: "copy: \"Copied to clipboard\", a screen's own toast"
        Row {
            spacing: Theme.space.medium
            FilledButton {
                text: "Copy invite code"
                onClicked: Clipboard.copy("NELMODEMO")
            }
            FilledButton {
                text: "Copy order number"
                onClicked: Clipboard.copy("2024010112000002", qsTrId("orderHistoryCopiedToast"))
            }
        }
    }
}
