import QtQuick
import Nelmo

// A file the look lint must fault on the marked lines and nowhere else: "#ffffff" in a comment is no
// colour, nor is the duration: 300 of this sentence.
Rectangle {
    id: root

    readonly property int fadeDuration: 220
    readonly property color quiet: "#64748B" // fault: colour
    property color accent: "white" // fault: colour
    property list<string> languages: ["yaml"] // fault: list
    readonly property list<string> words: ["a"]
    property list<Item> actions

    color: "transparent"
    border.color: Qt.rgba(0, 0, 0, 0.1) // fault: colour
    radius: 10

    Rectangle {
        color: Qt.rgba(root.color.r, 0, 0, 1)
        opacity: 0.5
        Behavior on opacity {
            NumberAnimation { duration: 250 } // fault: duration
        }
        Behavior on x {
            NumberAnimation { duration: root.fadeDuration * 0.5 }
        }
        Behavior on y {
            NumberAnimation { duration: root.visible ? Theme.motion.short4 : 0 }
        }
    }
    Row {
        spacing: 6 // fault: spacing beyond the one allowed
        Column {
            spacing: 4 // fault: spacing beyond the one allowed
        }
        Column {
            spacing: 0
        }
    }
}
