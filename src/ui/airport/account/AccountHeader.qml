import QtQuick
import QtQuick.Controls
import Nelmo

// Who is signed in: the avatar, the account name, the plan pill (leading to the plans page) and the
// expiry chip.
Column {
    id: root

    required property AccountViewModel model

    readonly property real avatarSize: 72
    readonly property real pillHeight: 26

    spacing: 10

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.avatarSize
        height: root.avatarSize
        radius: root.avatarSize / 2
        color: Theme.palette.dark
        border.width: 3
        border.color: Qt.alpha(Theme.palette.brand, 0.35)
        Accessible.role: Accessible.StaticText
        Accessible.name: root.model.avatarLabel

        Text {
            objectName: "avatarLabel"
            anchors.fill: parent
            anchors.margins: Theme.space.large
            text: root.model.avatarLabel
            color: Theme.palette.white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 26 * Theme.textScale
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            Accessible.ignored: true
        }
    }
    Text {
        objectName: "accountName"
        width: root.width
        text: root.model.accountName
        horizontalAlignment: Text.AlignHCenter
        color: Theme.palette.title
        font.pixelSize: 18 * Theme.textScale
        font.bold: true
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.model.accountName
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space.medium
        scale: Math.min(1, root.width / Math.max(1, implicitWidth))

        AbstractButton {
            id: plan

            height: root.pillHeight
            width: planRow.implicitWidth + 20
            text: root.model.planLabel
            Accessible.role: Accessible.Button
            Accessible.name: root.model.planLabel
            onClicked: root.model.showPlans()

            background: Rectangle {
                radius: height / 2
                color: Theme.palette.dark
            }
            contentItem: Item {
                Row {
                    id: planRow

                    anchors.centerIn: parent
                    spacing: Theme.space.small

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 2
                        color: Theme.palette.brand
                    }
                    Text {
                        text: root.model.planLabel
                        color: Theme.palette.white
                        font.pixelSize: 12 * Theme.textScale
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Rectangle {
            objectName: "expiryChip"
            visible: root.model.expiryText !== ""
            height: root.pillHeight
            width: expiryRow.implicitWidth + 20
            radius: height / 2
            color: Qt.alpha(root.model.expired ? Theme.palette.slate : Theme.palette.brand, 0.12)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.model.expiryText

            Row {
                id: expiryRow

                anchors.centerIn: parent
                spacing: Theme.space.xSmall

                KitIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "schedule"
                    size: 14
                    color: root.model.expired ? Theme.palette.slate : Theme.palette.brand
                }
                Text {
                    text: root.model.expiryText
                    color: root.model.expired ? Theme.palette.slate : Theme.palette.brand
                    font.pixelSize: 12 * Theme.textScale
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
            }
        }
    }
}
