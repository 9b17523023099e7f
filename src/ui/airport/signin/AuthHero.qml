pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 0

        HeroMarkRow {}
        Item {
            Layout.fillHeight: true
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("authHeroTitle")
            wrapMode: Text.Wrap
            font: Theme.textTheme.headlineMedium.withWeight(Font.ExtraBold).font
            color: "white"
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: qsTrId("authHeroDesc")
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font: Theme.textTheme.bodyMedium.font
            color: Qt.rgba(1, 1, 1, 0.72)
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

            RowLayout {
                id: feature

                required property var modelData
                required property int index

                Layout.topMargin: feature.index === 0 ? 28 : 14
                spacing: 12

                Rectangle {
                    implicitWidth: root.featureTile
                    implicitHeight: root.featureTile
                    radius: 9
                    color: Qt.rgba(1, 1, 1, 0.08)

                    KitIcon {
                        anchors.centerIn: parent
                        name: feature.modelData.icon
                        size: 18
                        color: AirportColors.brand
                    }
                }
                Text {
                    text: feature.modelData.text
                    font: Theme.textTheme.bodyMedium.withWeight(Font.Medium).font
                    color: "white"
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("authCopyright")
            font: Theme.textTheme.bodySmall.font
            color: Qt.rgba(1, 1, 1, 0.42)
        }
    }
}
