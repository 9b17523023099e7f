import QtQuick
import Nelmo

// A rewarded sign-up: the avatar letter, the masked address over its date, the reward over "Reward".
Item {
    id: root

    required property string maskedEmail
    required property string avatar
    required property string date
    required property string reward

    readonly property real padding: Theme.space.xLarge
    readonly property real avatarSize: 36

    implicitHeight: Math.max(root.avatarSize, middle.implicitHeight) + 2 * Theme.space.large
    Accessible.role: Accessible.ListItem
    Accessible.name: root.maskedEmail + ", " + root.date + ", " + root.reward

    Rectangle {
        id: avatarBox

        x: root.padding
        anchors.verticalCenter: parent.verticalCenter
        width: root.avatarSize
        height: root.avatarSize
        radius: Theme.radius.small
        color: Theme.withAlpha(Theme.palette.brand, 31)

        Text {
            anchors.centerIn: parent
            text: root.avatar
            font: Theme.textTheme.titleMedium.withWeight(Font.Bold).font
            color: Theme.palette.brand
            Accessible.ignored: true
        }
    }
    Column {
        id: middle

        anchors.left: avatarBox.right
        anchors.leftMargin: Theme.space.large
        anchors.right: rewardColumn.left
        anchors.rightMargin: Theme.space.large
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xxSmall

        Text {
            width: middle.width
            text: root.maskedEmail
            elide: Text.ElideRight
            font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
            color: Theme.palette.title
            Accessible.ignored: true
        }
        Text {
            text: root.date
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.quiet
            Accessible.ignored: true
        }
    }
    Column {
        id: rewardColumn

        anchors.right: parent.right
        anchors.rightMargin: root.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space.xxSmall

        Text {
            anchors.right: parent.right
            text: root.reward
            font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
            color: Theme.palette.brand
            Accessible.ignored: true
        }
        Text {
            anchors.right: parent.right
            text: qsTrId("inviteRecordRewardLabel")
            font: Theme.textTheme.labelSmall.font
            color: Theme.palette.quiet
            Accessible.ignored: true
        }
    }
}
