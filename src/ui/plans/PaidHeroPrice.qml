import QtQuick
import Nelmo

// The paid hero's title, traffic with the months multiplier, daily average and price with its suffix.
Column {
    id: root

    required property var hero
    property bool compact: false

    readonly property real titleSize: root.compact ? 14 : 16
    readonly property real trafficSize: root.compact ? 24 : 32
    readonly property real multiplierSize: root.compact ? 15 : 17
    readonly property real dailySize: root.compact ? 13 : 14
    readonly property real priceSize: root.compact ? 34 : 44
    readonly property real suffixSize: root.compact ? 16 : 19

    spacing: Theme.space.medium

    Text {
        text: qsTrId("plansPaidEntryHeroTitle")
        font: Theme.textTheme.labelLarge.withSize(root.titleSize).withWeight(Font.Bold).font
        color: Theme.palette.quiet
    }
    FittedRow {
        width: root.width
        Text {
            id: trafficText

            text: (root.hero.traffic ?? "")
            font: Theme.textTheme.headlineMedium.withSize(root.trafficSize).withWeight(Font.Black).font
            color: Theme.palette.cardInk
            Accessible.role: Accessible.StaticText
            Accessible.name: text + (root.hero.multiplier ?? "")
        }
        Text {
            anchors.baseline: trafficText.baseline
            text: (root.hero.multiplier ?? "")
            font: Theme.textTheme.titleMedium.withSize(root.multiplierSize).font
            color: Theme.palette.quiet
        }
    }
    Text {
        width: root.width
        visible: (root.hero.daily ?? "") !== ""
        text: (root.hero.daily ?? "")
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.withSize(root.dailySize).font
        color: Theme.palette.quiet
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    FittedRow {
        width: root.width
        Text {
            id: priceText

            text: (root.hero.price ?? "")
            font: Theme.textTheme.displaySmall.withSize(root.priceSize).withWeight(Font.Black).font
            color: Theme.palette.brand
            Accessible.role: Accessible.StaticText
            Accessible.name: text + (root.hero.suffix ?? "")
        }
        Text {
            anchors.baseline: priceText.baseline
            text: (root.hero.suffix ?? "")
            font: Theme.textTheme.titleMedium.withSize(root.suffixSize).withWeight(Font.Bold).font
            color: Theme.palette.brand
        }
    }
}
