pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The invite page's sections, top to bottom.
Column {
    id: root

    required property InviteViewModel model

    spacing: Theme.space.large

    InviteHeroBanner {
        width: root.width
    }
    Row {
        id: stats

        width: root.width
        spacing: Theme.space.large

        InviteStatCell {
            width: (stats.width - stats.spacing) / 2
            label: qsTrId("inviteStatTotalInvitee")
            value: root.model.inviteeCount
            accent: Theme.palette.brand
            iconName: "group"
        }
        InviteStatCell {
            width: (stats.width - stats.spacing) / 2
            label: qsTrId("inviteStatBalance")
            value: root.model.balanceText
            accent: Theme.palette.balance
            iconName: "account_balance_wallet"
        }
    }
    AirportSectionLabel {
        text: qsTrId("inviteCodeLabel")
    }
    InviteCodeCard {
        width: root.width
        code: root.model.code
        shareLink: root.model.shareLink
        generating: root.model.generating
        onGenerate: root.model.generate()
    }
    AirportSectionLabel {
        text: qsTrId("inviteRecordSection")
    }
    AirportSectionCard {
        width: root.width
        flat: true

        Text {
            visible: records.count === 0
            width: root.width
            topPadding: Theme.space.xxLarge
            bottomPadding: Theme.space.xxLarge
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("inviteRecordEmpty")
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.quiet
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            id: records

            model: root.model.records

            Column {
                id: recordEntry

                required property int index
                required property string maskedEmail
                required property string avatar
                required property string date
                required property string reward

                width: root.width

                AirportSectionDivider {
                    visible: recordEntry.index > 0
                }
                InviteRecordRow {
                    width: root.width
                    maskedEmail: recordEntry.maskedEmail
                    avatar: recordEntry.avatar
                    date: recordEntry.date
                    reward: recordEntry.reward
                }
            }
        }
    }
    AirportSectionLabel {
        text: qsTrId("inviteRuleSection")
    }
    AirportSectionCard {
        width: root.width
        flat: true

        Text {
            width: root.width
            padding: Theme.space.xLarge
            text: qsTrId("inviteRuleContent")
            wrapMode: Text.Wrap
            lineHeight: 1.4
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.description
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
