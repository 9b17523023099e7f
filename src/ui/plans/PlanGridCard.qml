import QtQuick
import QtQuick.Layouts
import Nelmo

// A paid plan of the grid: traffic and daily average beside a muted icon, the price, and the Subscribe
// button. The featured card is warm (cream, brown, amber). A mouse over the card or pressing on it makes
// it active; touch never does.
Item {
    id: root

    required property string planId
    required property string traffic
    required property string multiplier
    required property string daily
    required property string price
    required property string suffix
    required property bool featured
    required property int position

    readonly property bool active: hover.hovered || press.active
    readonly property color ink: root.featured ? Theme.palette.featuredInk : Theme.palette.cardInk
    readonly property real cardPadding: 16
    readonly property real trafficSize: 20
    readonly property real priceSize: 24
    readonly property real buttonHeight: 42
    readonly property real circleSize: 100
    readonly property real circleOverhang: 36
    readonly property var icons: ["bolt", "workspace_premium", "category", "rocket_launch"]

    signal subscribe

    implicitHeight: column.implicitHeight + 2 * root.cardPadding

    // Only the featured card has a shadow: a hidden one would still paint its picture.
    Loader {
        active: root.featured
        sourceComponent: ShapeShadow {
            shape: card
            color: Theme.withAlpha(Theme.palette.amber, 64)
            cornerRadius: Theme.radius.card
            blur: 18
            offset: 6
        }
    }
    Rectangle {
        id: card

        anchors.fill: parent
        radius: Theme.radius.card
        color: root.featured ? Theme.palette.featuredFill : Theme.palette.white
        border.width: root.active ? 1.5 : 1
        border.color: root.active ? (root.featured ? card.color : Theme.withAlpha(Theme.palette.brand, 107))
                                  : (root.featured ? Theme.palette.amberBorder : Theme.palette.cardHairline)

        CardCornerCircle {
            anchors.fill: parent
            size: root.circleSize
            overhang: root.circleOverhang
            cornerRadius: card.radius
            color: Theme.withAlpha(root.featured ? Theme.palette.amber : Theme.palette.brand, 15)
        }
    }
    HoverHandler {
        id: hover

        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        cursorShape: Qt.ArrowCursor
    }
    PointHandler {
        id: press

        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    }
    ColumnLayout {
        id: column

        x: root.cardPadding
        y: root.cardPadding
        width: root.width - 2 * root.cardPadding
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space.medium

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.space.medium

                FittedRow {
                    Layout.fillWidth: true
                    Text {
                        id: trafficText

                        text: root.traffic
                        font: Theme.textTheme.titleLarge.withSize(root.trafficSize).withWeight(Font.Black).font
                        color: root.ink
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text + root.multiplier
                    }
                    Text {
                        anchors.baseline: trafficText.baseline
                        text: root.multiplier
                        font: Theme.textTheme.bodyMedium.font
                        color: Theme.palette.quiet
                    }
                }
                Text {
                    Layout.fillWidth: true
                    visible: root.daily !== ""
                    text: root.daily
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    font: Theme.textTheme.bodySmall.font
                    color: root.featured ? Theme.palette.featuredDaily : Theme.palette.quiet
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            KitIcon {
                Layout.alignment: Qt.AlignTop
                name: root.icons[root.position % 4]
                size: 20
                color: Theme.palette.quiet
            }
        }
        FittedRow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.space.xLarge
            Text {
                id: priceText

                text: root.price
                font: Theme.textTheme.headlineSmall.withSize(root.priceSize).withWeight(Font.Bold).font
                color: root.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: text + root.suffix
            }
            Text {
                anchors.baseline: priceText.baseline
                opacity: 0.72
                text: root.suffix
                font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
                color: root.ink
            }
        }
        KitButton {
            id: button

            readonly property bool warm: root.featured || root.active

            Layout.fillWidth: true
            Layout.topMargin: 14
            implicitHeight: root.buttonHeight
            focusPolicy: Qt.StrongFocus
            text: qsTrId("subscribeNow")
            onClicked: root.subscribe()

            background: Rectangle {
                radius: Theme.radius.medium
                color: root.featured ? Theme.palette.amber
                                     : root.active || button.visualFocus ? Theme.palette.brand : Theme.palette.restingButton
            }
            contentItem: Text {
                text: button.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                color: button.warm || button.visualFocus ? Theme.palette.white : Theme.palette.quiet
            }
        }
    }
}
