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
    Specimen {
        caption: "a dialog's or a sheet's body: wheel, Page Up/Down, the bar in the room beside it"
        Rectangle {
            width: 240
            height: 200
            color: Theme.scheme.surfaceContainerLowest
            border.color: Theme.scheme.outlineVariant
            ScrollBody {
                x: Theme.space.large
                y: Theme.space.small
                width: parent.width - 2 * Theme.space.large
                height: parent.height - 2 * Theme.space.small
                barRoom: Theme.space.large
                contentHeight: lines.implicitHeight
                Column {
                    id: lines
                    Repeater {
                        model: 20
                        Text {
                            required property int index
                            text: "line " + index
                            font: Theme.textTheme.bodyMedium.font
                        }
                    }
                }
            }
        }
    }
    Specimen {
        caption: "a field of 1 to 3 lines holding 5: it scrolls to the cursor"
        Rectangle {
            width: 240
            height: area.height + 2 * Theme.space.medium
            color: Theme.scheme.surfaceContainerLowest
            border.color: Theme.scheme.outlineVariant
            GrowingTextArea {
                id: area
                x: Theme.space.medium
                y: Theme.space.medium
                width: parent.width - 2 * Theme.space.medium
                height: area.implicitHeight
                maximumLines: 3
                text: "one\ntwo\nthree\nfour\nfive"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onSurface
                accessibleName: "Lines"
            }
        }
    }
}
