import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The application's lists: clamped scrolling with the 6-wide scroll bar, and a list without a bar.
GalleryPage {
    id: root

    Specimen {
        caption: "vertical list with the scroll bar (thumb shown)"
        Rectangle {
            width: 220
            height: 240
            color: Theme.scheme.surfaceContainerLowest
            border.color: Theme.scheme.outlineVariant
            CommonListView {
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: 40
                ScrollBar.vertical: CommonScrollBar {
                    thumbVisibility: true
                    trackVisibility: true
                }
                delegate: Text {
                    required property int index
                    width: ListView.view.width
                    height: 32
                    leftPadding: Theme.space.large
                    verticalAlignment: Text.AlignVCenter
                    text: "row " + index
                    font: Theme.textTheme.bodyMedium.font
                }
            }
        }
    }
    Specimen {
        caption: "list without a scroll bar"
        Rectangle {
            width: 220
            height: 240
            color: Theme.scheme.surfaceContainerLowest
            border.color: Theme.scheme.outlineVariant
            CommonListView {
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                hideScrollBar: true
                model: 40
                delegate: Text {
                    required property int index
                    width: ListView.view.width
                    height: 32
                    leftPadding: Theme.space.large
                    verticalAlignment: Text.AlignVCenter
                    text: "row " + index
                    font: Theme.textTheme.bodyMedium.font
                }
            }
        }
    }
}
