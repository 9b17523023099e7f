import QtQuick
import Nelmo

// The application's mark: its icon in a white rounded square with a soft glow of the brand colour.
Item {
    id: root

    property real size: 36

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    ShapeShadow {
        shape: tile
        offset: 2
        cornerRadius: tile.radius
        blur: 10
        color: Theme.withAlpha(Theme.palette.brand, 90)
    }
    Rectangle {
        id: tile

        anchors.fill: parent
        radius: root.size * 0.28
        color: Theme.palette.white
    }
    Image {
        anchors.fill: parent
        anchors.margins: root.size * 0.14
        source: "qrc:/qt/qml/Nelmo/assets/images/icon.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
