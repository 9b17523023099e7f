pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// What inviting brings: the banner, the invitee count and balance, the invite code with its copy
// buttons (or "Generate invite code" when there is none), the rewarded sign-ups and the reward rules.
// Its title bar holds the refresh button, and a back arrow on its own (it closes through `done`), none
// embedded in the account's detail pane. Data loaded before stays when a reload fails.
CommercePage {
    id: root

    readonly property real spinnerSize: 28
    readonly property real errorIconSize: 40

    title: qsTrId("inviteTitle")
    refreshing: invite.refreshing
    onRefreshRequested: invite.refresh()

    InviteViewModel {
        id: invite
    }

    LoadingSpinner {
        x: (root.body.width - root.spinnerSize) / 2
        y: (root.body.height - root.spinnerSize) / 2
        width: root.spinnerSize
        height: root.spinnerSize
        visible: invite.loading
        color: Theme.palette.brand
    }
    Column {
        anchors.centerIn: parent
        width: root.body.width - 2 * root.padding
        visible: !invite.loading && invite.error !== "" && !invite.loaded
        spacing: Theme.space.xLarge

        KitIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error_outline"
            size: root.errorIconSize
            color: Theme.palette.quiet
        }
        Text {
            width: parent.width
            text: invite.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.description
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("inviteLoadFailed")
            fillColor: Theme.withAlpha(Theme.palette.brand, 38)
            labelColor: Theme.palette.brand
            onClicked: invite.load()
        }
    }
    Flickable {
        id: list

        objectName: "inviteList"
        anchors.fill: parent
        visible: !invite.loading && invite.loaded
        contentHeight: sections.implicitHeight + 2 * root.padding
        clip: true

        InviteSections {
            id: sections

            x: root.padding
            y: root.padding
            width: list.width - 2 * root.padding
            model: invite
        }
    }
    PullToRefresh {
        anchors.fill: list
        target: list
        visible: list.visible
        refreshing: invite.loading
        color: Theme.palette.brand
        onRefresh: invite.load()
    }
}
