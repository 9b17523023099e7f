import QtQuick
import Nelmo

// The invite page's banner: a gift in a translucent square over a coral gradient, the title and what
// an invitation brings.
Rectangle {
    id: root

    readonly property real padding: Theme.space.xLarge + Theme.space.xSmall
    readonly property real giftBox: 44
    // The gradient's far end: the coral mixed 18 % towards black.
    readonly property color deepEnd: Theme.mix(Theme.palette.brand, Theme.palette.black, 0.18)

    implicitHeight: content.implicitHeight + 2 * root.padding
    radius: Theme.radius.largeIncreased
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: Theme.palette.brand
        }
        GradientStop {
            position: 1
            color: root.deepEnd
        }
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTrId("inviteHeroTitle")
    Accessible.description: qsTrId("inviteHeroDesc")

    Row {
        id: content

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.space.large

        Rectangle {
            width: root.giftBox
            height: root.giftBox
            radius: Theme.radius.medium
            color: Theme.withAlpha(Theme.palette.white, 51)

            KitIcon {
                anchors.centerIn: parent
                name: "card_giftcard"
                color: Theme.palette.white
            }
        }
        Column {
            width: content.width - root.giftBox - content.spacing
            spacing: Theme.space.small

            Text {
                width: parent.width
                text: qsTrId("inviteHeroTitle")
                wrapMode: Text.Wrap
                font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
                color: Theme.palette.white
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                text: qsTrId("inviteHeroDesc")
                wrapMode: Text.Wrap
                font: Theme.textTheme.bodyMedium.font
                color: Theme.withAlpha(Theme.palette.white, 217)
                Accessible.ignored: true
            }
        }
    }
}
