import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The application's lists: clamped scrolling with the 6-wide scroll bar, a list without a bar, and a
// followed log that keeps to its end until the user scrolls.
GalleryPage {
    id: root

    property var lines: ["first line"]
    property bool following: true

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
        caption: "followed log (" + (root.following ? "following" : "stopped by the user") + ")"
        Column {
            spacing: Theme.space.medium
            Rectangle {
                width: 300
                height: 200
                color: Theme.scheme.surfaceContainerLowest
                border.color: Theme.scheme.outlineVariant
                CommonListView {
                    id: log
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: root.lines
                    delegate: Text {
                        required property string modelData
                        width: ListView.view.width
                        height: 24
                        leftPadding: Theme.space.medium
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        font: Theme.textTheme.bodySmall.toJetBrainsMono().font
                    }
                }
                ScrollToEndBox {
                    target: log
                    items: root.lines
                    follow: root.following
                    onUserScrolled: root.following = false
                }
            }
            Row {
                spacing: Theme.space.medium
                Button {
                    text: "add line"
                    onClicked: root.lines = root.lines.concat(["line " + (root.lines.length + 1)])
                }
                Button {
                    text: "follow"
                    onClicked: root.following = true
                }
            }
        }
    }
    Timer {
        interval: 120
        repeat: true
        running: root.lines.length < 14
        onTriggered: root.lines = root.lines.concat(["line " + (root.lines.length + 1)])
    }
}
