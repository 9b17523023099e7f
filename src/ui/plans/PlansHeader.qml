import QtQuick
import Nelmo

// The plans page's header: the brand line with the gold "PRO" badge, and the headline under it.
Item {
    id: root

    property real sideMargin: 40

    readonly property real topRoom: 28
    readonly property real bottomRoom: 14
    readonly property real headlineSize: 30
    readonly property real badgePadding: 10

    implicitHeight: root.topRoom + brandFlow.implicitHeight + Theme.space.large + headline.implicitHeight
                    + root.bottomRoom

    Flow {
        id: brandFlow

        x: Math.max(root.sideMargin, (root.width - implicitWidth) / 2)
        y: root.topRoom
        width: Math.min(brandText.implicitWidth + badge.width + spacing, root.width - 2 * root.sideMargin)
        spacing: Theme.space.medium

        Text {
            id: brandText

            text: qsTrId("plansHeaderBrandLine")
            font: Theme.textTheme.titleMedium.withWeight(Font.Black).font
            color: Theme.palette.cardInk
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            id: badge

            width: badgeText.implicitWidth + 2 * root.badgePadding
            height: badgeText.implicitHeight + Theme.space.xSmall
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Theme.palette.gold
                }
                GradientStop {
                    position: 1
                    color: Theme.palette.amber
                }
            }

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: qsTrId("plansHeaderBadge")
                font: Theme.textTheme.labelMedium.withWeight(Font.Black).font
                color: Theme.palette.white
            }
        }
    }
    Text {
        id: headline

        x: root.sideMargin
        y: brandFlow.y + brandFlow.height + Theme.space.large
        width: root.width - 2 * root.sideMargin
        text: qsTrId("plansHeaderHeadline")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.textTheme.headlineMedium.withSize(root.headlineSize).withWeight(Font.Black).font
        color: Theme.palette.cardInk
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
