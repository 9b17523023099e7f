import QtQuick
import QtQuick.Controls
import Nelmo

// What the proxies page shows without proxy groups: why, in the words of the account's plan, and the
// way to the plans page.
Flickable {
    id: root

    readonly property real maxWidth: 360
    readonly property real discSize: 72

    contentHeight: Math.max(root.height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds

    NoVpnModel {
        id: noVpn
    }

    Column {
        id: column

        width: Math.min(root.width - 48, root.maxWidth)
        x: (root.width - column.width) / 2
        y: Math.max(24, (root.contentHeight - column.implicitHeight) / 2)
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.discSize
            height: root.discSize
            radius: root.discSize / 2
            color: Qt.alpha(Theme.palette.brand, 0.12)

            KitIcon {
                anchors.centerIn: parent
                name: "shield"
                size: 36
                color: Theme.palette.brand
            }
        }
        Text {
            width: column.width
            text: qsTrId("noVpnAvailableTitle")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.palette.title
            font.pixelSize: 20 * Theme.textScale
            font.bold: true
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "noVpnDescription"
            width: column.width
            text: noVpn.description
            horizontalAlignment: Text.AlignHCenter
            color: Theme.palette.description
            font.pixelSize: 14 * Theme.textScale
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            objectName: "freePlanBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: noVpn.offersFreePlan
            width: badge.implicitWidth + 20
            height: badge.implicitHeight + 10
            radius: height / 2
            color: Qt.alpha(Theme.palette.brand, 0.12)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("freePlanAvailableBadge")

            Row {
                id: badge

                anchors.centerIn: parent
                spacing: Theme.space.small

                KitIcon {
                    name: "card_giftcard"
                    size: 14
                    color: Theme.palette.brand
                }
                Text {
                    text: qsTrId("freePlanAvailableBadge")
                    color: Theme.palette.brand
                    font.pixelSize: 12 * Theme.textScale
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
            }
        }
        FilledButton {
            width: column.width
            fillColor: Theme.palette.brand
            labelColor: Theme.palette.white
            text: qsTrId("goToPlansAction")
            onClicked: noVpn.showPlans()
        }
    }
}
