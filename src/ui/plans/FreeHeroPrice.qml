import QtQuick
import Nelmo

// The free hero's title and its price "$0.00 /TASK" in the accent colour.
Column {
    id: root

    property bool compact: false

    readonly property real titleSize: root.compact ? 14 : 15
    readonly property real dollarSize: root.compact ? 32 : 44
    readonly property real zeroSize: root.compact ? 86 : 118
    readonly property real centsSize: root.compact ? 28 : 38
    readonly property real perTaskSize: root.compact ? 13 : 16
    readonly property real priceLineGap: 3

    spacing: Theme.space.small
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTrId("plansFreeHeroPlanTitle") + " $0.00 " + qsTrId("plansFreePricePerTask")

    Text {
        text: qsTrId("plansFreeHeroPlanTitle")
        font: Theme.textTheme.labelLarge.withSize(root.titleSize).withWeight(Font.Bold).font
        color: Theme.palette.quiet
    }
    Row {
        spacing: Theme.space.xxSmall

        Text {
            text: "$"
            font: Theme.textTheme.displaySmall.withSize(root.dollarSize).withWeight(Font.Bold).font
            color: Theme.palette.brand
        }
        Text {
            id: zero

            text: "0"
            font: Theme.textTheme.displayLarge.withSize(root.zeroSize).withWeight(Font.Black).font
            color: Theme.palette.brand
            lineHeight: 0.9
        }
        Column {
            anchors.verticalCenter: zero.verticalCenter
            spacing: root.priceLineGap

            Text {
                text: ".00"
                font: Theme.textTheme.displaySmall.withSize(root.centsSize).withWeight(Font.Bold).font
                color: Theme.palette.brand
            }
            Text {
                text: qsTrId("plansFreePricePerTask")
                font: Theme.textTheme.labelLarge.withSize(root.perTaskSize).withWeight(Font.Bold).font
                color: Theme.palette.brand
            }
        }
    }
}
