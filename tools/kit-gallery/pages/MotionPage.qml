import QtQuick
import QtQuick.Controls
import Nelmo
import KitGallery

// The swap motions; the buttons replay them.
GalleryPage {
    id: root

    property int delay: 12
    property bool second: false
    property bool fabDone: false

    Specimen {
        caption: "fade-through (delay text)"
        Column {
            spacing: Theme.space.medium
            FadeThroughBox {
                width: 120
                height: 24
                value: root.delay + " ms"
                delegate: Text {
                    required property var value
                    text: value
                    font: Theme.textTheme.titleMedium.font
                    color: Theme.scheme.primary
                }
            }
            Button {
                text: "new delay"
                onClicked: root.delay = (root.delay * 7) % 500 + 3
            }
        }
    }
    Specimen {
        caption: "fade-rotation-scale (FAB swap)"
        Column {
            spacing: Theme.space.medium
            FadeRotationScaleBox {
                width: 56
                height: 56
                value: root.fabDone ? "done" : "add"
                delegate: Rectangle {
                    required property var value
                    width: 56
                    height: 56
                    radius: Theme.radius.large
                    color: Theme.scheme.primary
                    KitIcon {
                        anchors.centerIn: parent
                        name: parent.value
                        color: Theme.scheme.onPrimary
                    }
                }
            }
            Button {
                text: "swap"
                onClicked: root.fabDone = !root.fabDone
            }
        }
    }
    Specimen {
        caption: "cross slide (first / second)"
        Column {
            spacing: Theme.space.medium
            AnimatedCrossSlide {
                width: 220
                shown: root.second ? AnimatedCrossSlide.ShowSecond : AnimatedCrossSlide.ShowFirst
                first: Rectangle {
                    implicitHeight: 90
                    radius: Theme.radius.medium
                    color: Theme.scheme.surfaceContainer
                    Text {
                        anchors.centerIn: parent
                        text: "menu"
                        font: Theme.textTheme.bodyMedium.font
                    }
                }
                second: Rectangle {
                    implicitHeight: 50
                    radius: Theme.radius.medium
                    color: Theme.scheme.primaryContainer
                    Text {
                        anchors.centerIn: parent
                        text: "sub-menu"
                        font: Theme.textTheme.bodyMedium.font
                    }
                }
            }
            Button {
                text: "switch"
                onClicked: root.second = !root.second
            }
        }
    }
}
