import QtQuick
import Nelmo

// The free-plan dialogs' header band: a mint-to-white gradient with a gift in a white circle. Its top
// corners follow the dialog's, `topRadius`: a rectangle's clip is square, so the band rounds itself.
Item {
    id: root

    property real topRadius: 0

    readonly property real circleSize: 64
    readonly property real bandPadding: 22

    implicitHeight: root.circleSize + 2 * root.bandPadding
    clip: true

    // Rounded at every corner and reaching `topRadius` below the band, where the clip cuts its lower
    // corners off; the gradient turns white at the band's own bottom.
    Rectangle {
        width: root.width
        height: root.height + root.topRadius
        radius: root.topRadius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.palette.mint
            }
            GradientStop {
                position: root.height / (root.height + root.topRadius)
                color: Theme.palette.white
            }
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
