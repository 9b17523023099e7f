import QtQuick

// The corner banner of a build that is not a release.
Rectangle {
    id: root

    readonly property color bannerColor: "#B71C1C"

    width: 56
    height: 16
    color: root.bannerColor

    Text {
        anchors.centerIn: parent
        text: "PRE"
        color: "white"
        font.pixelSize: 10
        font.weight: Font.Black
        lineHeight: 1
    }
}
