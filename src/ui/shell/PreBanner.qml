import QtQuick
import Nelmo

// The corner banner of a build that is not a release.
Rectangle {
    id: root

    readonly property color bannerColor: Theme.scheme.error
    readonly property string label: "PRE"

    width: 56
    height: 16
    color: root.bannerColor

    Text {
        anchors.centerIn: parent
        text: root.label
        color: Theme.palette.white
        font.pixelSize: 10
        font.weight: Font.Black
        lineHeight: 1
    }
}
