import QtQuick
import Nelmo

// The free-plan dialogs' header band: a mint-to-white gradient with a gift in a white circle.
Rectangle {
    id: root

    readonly property real circleSize: 64
    readonly property real bandPadding: 22

    implicitHeight: root.circleSize + 2 * root.bandPadding
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.palette.mint
        }
        GradientStop {
            position: 1
            color: Theme.palette.white
        }
    }

    ShapeShadow {
        shape: circle
        color: Theme.withAlpha(Theme.palette.ink, 20)
        cornerRadius: root.circleSize / 2
        blur: 12
        offset: 3
    }
    Rectangle {
        id: circle

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.bandPadding
        width: root.circleSize
        height: root.circleSize
        radius: root.circleSize / 2
        color: Theme.palette.white

        KitIcon {
            anchors.centerIn: parent
            name: "card_giftcard"
            size: 32
            color: Theme.palette.brand
        }
    }
}
