import QtQuick
import Nelmo

// The plan's traffic: what is left (or the hint to refresh), what is used, the bar of the used share and
// the next reset.
PaddedCard {
    id: root

    required property AccountViewModel model

    readonly property real barHeight: 8

    Row {
        width: root.contentWidth
        spacing: Theme.space.medium

        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "speed"
            size: 18
            color: Theme.palette.brand
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.contentWidth - 18 - refresh.width - 16
            text: qsTrId("paidTrafficQuota")
            elide: Text.ElideRight
            color: Theme.palette.title
            font.pixelSize: 15 * Theme.textScale
            font.weight: Font.DemiBold
        }
        IconButton {
            id: refresh

            objectName: "refreshUsage"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "refresh"
            iconSize: 20
            // While a refresh runs the button shows its spinner; the model ignores taps meanwhile.
            iconColor: root.model.refreshing ? Theme.palette.white : Theme.scheme.onSurfaceVariant
            text: qsTrId("refreshUsage")
            Accessible.description: root.model.refreshing ? qsTrId("loading") : ""
            onClicked: root.model.refresh()

            LoadingSpinner {
                id: refreshing

                x: (refresh.width - refreshing.width) / 2
                y: (refresh.height - refreshing.height) / 2
                width: 20
                height: 20
                strokeWidth: 2.4
                visible: root.model.refreshing
            }
        }
    }
    Item {
        width: root.contentWidth
        height: Math.max(available.implicitHeight, used.implicitHeight)

        Column {
            id: available

            width: parent.width - (used.visible ? used.width + 12 : 0)
            spacing: Theme.space.xSmall

            Text {
                text: qsTrId("availableTrafficLabel")
                color: Theme.palette.slate
                font.pixelSize: 12 * Theme.textScale
            }
            Row {
                visible: root.model.hasQuota
                spacing: Theme.space.xSmall

                Text {
                    id: remaining

                    objectName: "remainingValue"
                    text: root.model.remainingValue
                    color: Theme.palette.brand
                    font.pixelSize: 28 * Theme.textScale
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.model.remainingValue + " " + root.model.remainingUnit
                }
                Text {
                    anchors.baseline: remaining.baseline
                    text: root.model.remainingUnit
                    color: Theme.palette.brand
                    font.pixelSize: 14 * Theme.textScale
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
            }
            Text {
                objectName: "refreshHint"
                visible: !root.model.hasQuota
                width: available.width
                text: qsTrId("refreshFromPanel")
                color: Theme.palette.description
                font.pixelSize: 13 * Theme.textScale
                wrapMode: Text.Wrap
            }
        }
        Column {
            id: used

            objectName: "usedColumn"
            anchors.right: parent.right
            visible: root.model.showsUsed
            spacing: Theme.space.xSmall

            Text {
                anchors.right: parent.right
                text: qsTrId("usedLabel")
                color: Theme.palette.slate
                font.pixelSize: 12 * Theme.textScale
            }
            Rectangle {
                anchors.right: parent.right
                width: usedText.implicitWidth + 16
                height: usedText.implicitHeight + 6
                radius: Theme.radius.small
                color: Theme.palette.page

                Text {
                    id: usedText

                    objectName: "usedText"
                    anchors.centerIn: parent
                    text: root.model.usedText
                    color: Theme.palette.description
                    font.pixelSize: 12 * Theme.textScale
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTrId("usedLabel") + " " + root.model.usedText
                }
            }
        }
    }
    Rectangle {
        width: root.contentWidth
        height: root.barHeight
        radius: root.barHeight / 2
        color: Theme.palette.page

        Rectangle {
            objectName: "usedBar"
            width: parent.width * root.model.usedRatio
            height: parent.height
            radius: parent.radius
            color: root.model.nearlyUsedUp ? Theme.palette.usedUp : Theme.palette.brand
        }
    }
    Rectangle {
        visible: root.model.resetDayText !== ""
        width: root.contentWidth
        height: 1
        color: Qt.alpha(Theme.scheme.outlineVariant, 0.5)
    }
    Row {
        visible: root.model.resetDayText !== ""
        spacing: Theme.space.small

        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "autorenew"
            size: 14
            color: Theme.palette.slate
        }
        Text {
            objectName: "resetDay"
            text: root.model.resetDayText
            color: Theme.palette.slate
            font.pixelSize: 12 * Theme.textScale
        }
    }
}
