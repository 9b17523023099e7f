pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nelmo

// The large card of the first plan: the free plan ("100% FREE", its task price) or the first paid plan
// ("PRO", traffic, daily average and price), its feature list, and the main button.
Item {
    id: root

    // PlansViewModel.hero.
    required property var hero
    required property bool free
    required property bool wide

    readonly property bool compact: !root.wide
    readonly property real cardRadius: 20
    readonly property real contentTop: 60
    readonly property real cardPadding: root.wide ? 28 : 20
    readonly property real ribbonTop: 8
    readonly property real ribbonOverhang: 6
    readonly property real ribbonRadius: 14
    // Wide, the price takes 5 parts of the row and the features 6.
    readonly property real priceWidth: root.wide ? (content.width - Theme.space.xLarge) * 5 / 11 : content.width

    signal subscribe

    implicitHeight: content.implicitHeight + root.contentTop + root.cardPadding

    ShapeShadow {
        shape: card
        color: Theme.withAlpha(Theme.palette.brand, 31)
        cornerRadius: root.cardRadius
        blur: 24
        offset: 8
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: root.cardRadius
        color: Theme.palette.white
        border.width: 1.5
        border.color: Theme.withAlpha(Theme.palette.brand, 64)
        clip: true

        // The pale band over the card's left part: to 42 % of the width along the top, 30 % along the bottom;
        // inside the border and cut by the card's rounded corners, which a rectangle's clip is not.
        Canvas {
            id: band

            readonly property color bandColor: Theme.palette.plansPage
            readonly property real cornerRadius: root.cardRadius - card.border.width

            anchors.fill: parent
            anchors.margins: card.border.width
            Accessible.ignored: true
            onWidthChanged: band.requestPaint()
            onHeightChanged: band.requestPaint()
            onPaint: {
                const context = band.getContext("2d")
                context.clearRect(0, 0, band.width, band.height)
                context.beginPath()
                context.roundedRect(0, 0, band.width, band.height, band.cornerRadius, band.cornerRadius)
                context.clip()
                context.fillStyle = band.bandColor
                context.beginPath()
                context.moveTo(0, 0)
                context.lineTo(band.width * 0.42, 0)
                context.lineTo(band.width * 0.3, band.height)
                context.lineTo(0, band.height)
                context.closePath()
                context.fill()
            }
        }
    }
    // Square on the left, rounded on the right.
    Rectangle {
        id: ribbon

        x: -root.ribbonOverhang
        y: root.ribbonTop
        width: ribbonText.implicitWidth + 2 * Theme.space.xLarge
        height: ribbonText.implicitHeight + Theme.space.medium
        radius: root.ribbonRadius
        color: Theme.palette.brand

        Rectangle {
            width: root.ribbonRadius
            height: parent.height
            color: Theme.palette.brand
        }

        Text {
            id: ribbonText

            anchors.centerIn: parent
            text: root.free ? qsTrId("plansFreeRibbonLabel") : qsTrId("plansHeaderBadge")
            font: Theme.textTheme.titleMedium.withWeight(Font.Black).font
            color: Theme.palette.white
        }
    }
    ColumnLayout {
        id: content

        x: root.cardPadding
        y: root.contentTop
        width: root.width - 2 * root.cardPadding
        spacing: Theme.space.large

        GridLayout {
            Layout.fillWidth: true
            columns: root.wide ? 2 : 1
            columnSpacing: Theme.space.xLarge
            rowSpacing: Theme.space.large

            FreeHeroPrice {
                Layout.preferredWidth: root.priceWidth
                Layout.alignment: Qt.AlignTop
                visible: root.free
                compact: root.compact
            }
            PaidHeroPrice {
                Layout.preferredWidth: root.priceWidth
                Layout.alignment: Qt.AlignTop
                visible: !root.free
                hero: root.hero
                compact: root.compact
            }
            HeroFeatureList {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                compact: root.compact
                lines: root.compact ? root.hero.compactFeatures : root.hero.wideFeatures
            }
        }
        GradientCtaButton {
            Layout.alignment: Qt.AlignHCenter
            compact: root.compact
            text: root.free ? qsTrId("unlockByTask") : qsTrId("subscribeNow")
            iconName: root.free ? "bolt" : "shopping_bag"
            onClicked: root.subscribe()
        }
    }
}
