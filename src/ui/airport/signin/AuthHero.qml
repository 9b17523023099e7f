pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The branded panel of the wide sign-in screen: two soft glows over the dark gradient, the mark, the
// title and description, three feature lines and the provider's copyright.
Item {
    id: root

    readonly property real padding: 48
    readonly property real glowSize: 420
    readonly property real featureTile: 34

    clip: true

    HeroBackground {
        anchors.fill: parent
    }
    SoftGlow {
        x: root.width - root.glowSize * 0.7
        y: root.height - root.glowSize * 0.7
        size: root.glowSize
    }
    SoftGlow {
        x: -root.glowSize * 0.35
        y: -root.glowSize * 0.35
        size: root.glowSize * 0.8
    }

    Item {
        anchors.fill: parent
        anchors.margins: root.padding

        HeroMarkRow {
            id: mark
        }
        // The title, the description and the features, midway between the mark and the copyright while
        // there is room (laid out by positioners: the layouts module is not loaded for one column).
        Column {
            id: story

            y: mark.height + Math.round(Math.max(0, (copyright.y - mark.height - story.height) / 2))
            width: parent.width

            Text {
                width: story.width
                text: qsTrId("authHeroTitle")
                wrapMode: Text.Wrap
                font: Theme.textTheme.headlineMedium.withWeight(Font.ExtraBold).font
                color: Theme.palette.white
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                width: story.width
                // Whole pixels, so that the features below stand on pixel rows whatever the line height.
                height: Math.ceil(implicitHeight)
                topPadding: Theme.space.xLarge
                text: qsTrId("authHeroDesc")
                wrapMode: Text.Wrap
                lineHeight: 1.4
                font: Theme.textTheme.bodyMedium.font
                color: Qt.alpha(Theme.palette.white, 0.72)
            }
            Repeater {
                model: [{
                        icon: "verified_user",
                        text: qsTrId("authFeatureEncrypt")
                    }, {
                        icon: "bolt",
                        text: qsTrId("authFeatureLatency")
                    }, {
                        icon: "public",
                        text: qsTrId("authFeatureSync")
                    }]

                Item {
                    id: feature

                    required property var modelData
                    required property int index
                    readonly property real topMargin: feature.index === 0 ? 28 : 14

                    width: line.width
                    height: feature.topMargin + line.height

                    Row {
                        id: line

                        y: feature.topMargin
                        spacing: Theme.space.large

                        Rectangle {
                            width: root.featureTile
                            height: root.featureTile
                            radius: 9
                            color: Qt.alpha(Theme.palette.white, 0.08)

                            KitIcon {
                                anchors.centerIn: parent
                                name: feature.modelData.icon
                                size: 18
                                color: Theme.palette.brand
                            }
                        }
                        Text {
                            // Longer languages wrap inside the panel instead of running past its edge.
                            width: story.width - root.featureTile - line.spacing
                            // On a whole pixel, as the tile's icon.
                            y: Math.round((line.height - height) / 2)
                            text: feature.modelData.text
                            wrapMode: Text.Wrap
                            font: Theme.textTheme.bodyMedium.withWeight(Font.Medium).font
                            color: Theme.palette.white
                        }
                    }
                }
            }
        }
        StyledText {
            id: copyright

            anchors.bottom: parent.bottom
            width: parent.width
            text: qsTrId("authCopyright")
            textStyle: Theme.textTheme.bodySmall
            color: Qt.alpha(Theme.palette.white, 0.42)
        }
    }
}
