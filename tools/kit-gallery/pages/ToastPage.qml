import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The toast of each kind (one is shown when the page opens), emoji text cut to a width, tooltip text and
// target icons from nothing, inline data, a cached file and a failed download.
GalleryPage {
    id: root

    // A 2 by 2 red PNG.
    readonly property string redPng: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII="

    Component.onCompleted: AppToast.show("Order number copied")

    Specimen {
        caption: "toast: success, information, error, long"
        Column {
            spacing: Theme.space.medium
            Button {
                text: "success"
                onClicked: AppToast.show("Code sent to your e-mail")
            }
            Button {
                text: "information"
                onClicked: AppToast.show("A newer version is available", AppToast.Info)
            }
            Button {
                text: "error"
                onClicked: AppToast.show("Network exception, please check your connection and try again", AppToast.Error)
            }
            Button {
                text: "long"
                onClicked: AppToast.show("A message long enough to need all three of its lines before it is cut off with an ellipsis at the end, which no message should ever need to be, but here it is anyway", AppToast.Error)
            }
        }
    }
    Specimen {
        caption: "emoji text: whole, one line cut, two lines cut, clipped"
        Column {
            spacing: Theme.space.medium
            Repeater {
                model: [
                    { maxLines: 0, elide: true },
                    { maxLines: 1, elide: true },
                    { maxLines: 2, elide: true },
                    { maxLines: 1, elide: false }
                ]
                Rectangle {
                    required property var modelData
                    width: 200
                    height: emoji.height
                    color: Theme.scheme.surfaceContainerLow
                    EmojiText {
                        id: emoji
                        width: parent.width
                        height: implicitHeight
                        text: "\u{1F1EF}\u{1F1F5} Tokyo 02 \u{1F680} premium line with a long name \u{1F1FA}\u{1F1F8}"
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.scheme.onSurface
                        maxLines: parent.modelData.maxLines
                        elide: parent.modelData.elide
                    }
                }
            }
        }
    }
    Specimen {
        caption: "tooltip text: fits, cut (long press)"
        Column {
            spacing: Theme.space.medium
            TooltipText {
                width: 200
                text: "Short label"
                font: Theme.textTheme.titleSmall.font
            }
            TooltipText {
                width: 200
                text: "A label far too long for the width it is given"
                font: Theme.textTheme.titleSmall.font
            }
        }
    }
    Specimen {
        caption: "target icons: none, inline, undecodable, failed download"
        Row {
            spacing: Theme.space.xLarge
            CommonTargetIcon {
                size: 32
            }
            CommonTargetIcon {
                size: 32
                src: root.redPng
            }
            CommonTargetIcon {
                size: 32
                src: "data:image/png;base64,AAAA"
            }
            CommonTargetIcon {
                size: 32
                src: "http://127.0.0.1:9/icon.png"
            }
        }
    }
}
