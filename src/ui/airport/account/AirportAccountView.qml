import QtQuick
import QtQuick.Controls
import Nelmo

// The account page: the header, the traffic card and the entries to invitations, order history,
// network speed, the password change and the sign-out. A window wider than 600 keeps the list on the
// left and opens the chosen page beside it; a narrower one opens each page on its own.
Item {
    id: root

    readonly property real splitWindowWidth: 600
    readonly property real listWidth: 300
    readonly property real listPadding: Theme.space.xLarge
    readonly property real sectionGap: 8
    readonly property bool split: root.Window.width > root.splitWindowWidth

    function open(pane: int) {
        if (root.split) {
            account.pane = pane
        } else {
            const view = root.StackView.view
            const page = view.push(root.pageOf(pane), {
                embedded: false
            })
            page.done.connect(() => view.pop())
        }
    }
    function pageOf(pane: int): Component {
        return pane === AccountViewModel.NetworkSpeed ? speedPage : pane === AccountViewModel.ChangePassword
            ? passwordPage : pane === AccountViewModel.OrderHistory ? ordersPage : invitePage
    }

    AccountViewModel {
        id: account
    }

    Flickable {
        id: list

        objectName: "accountList"
        width: root.split ? root.listWidth : root.width
        height: root.height
        contentHeight: entries.implicitHeight + 2 * root.listPadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: entries

            x: root.listPadding
            y: root.listPadding
            width: list.width - 2 * root.listPadding
            spacing: Theme.space.large

            AccountHeader {
                width: entries.width
                model: account
            }
            TrafficCard {
                width: entries.width
                model: account
            }
            AccountSection {
                label: qsTrId("inviteTitle")
                width: entries.width

                AirportTileItem {
                    objectName: "inviteTile"
                    iconName: "card_giftcard"
                    accent: Theme.palette.invite
                    text: qsTrId("inviteTitle")
                    subtitle: qsTrId("inviteEntryDesc")
                    first: true
                    last: true
                    selected: root.split && account.pane === AccountViewModel.Invite
                    onClicked: root.open(AccountViewModel.Invite)
                }
            }
            AccountSection {
                label: qsTrId("orderHistoryTitle")
                width: entries.width

                AirportTileItem {
                    iconName: "receipt_long"
                    accent: Theme.palette.slate
                    text: qsTrId("orderHistoryTitle")
                    first: true
                    last: true
                    selected: root.split && account.pane === AccountViewModel.OrderHistory
                    onClicked: root.open(AccountViewModel.OrderHistory)
                }
            }
            AccountSection {
                label: qsTrId("networkSpeed")
                width: entries.width

                AirportTileItem {
                    objectName: "speedTile"
                    iconName: "speed"
                    accent: Theme.palette.brand
                    text: qsTrId("networkSpeed")
                    first: true
                    last: true
                    selected: root.split && account.pane === AccountViewModel.NetworkSpeed
                    onClicked: root.open(AccountViewModel.NetworkSpeed)
                }
            }
            AccountSection {
                label: qsTrId("accountSecurity")
                width: entries.width

                AirportTileItem {
                    iconName: "lock"
                    accent: Theme.palette.security
                    text: qsTrId("changePassword")
                    subtitle: qsTrId("changePasswordDesc")
                    first: true
                    selected: root.split && account.pane === AccountViewModel.ChangePassword
                    onClicked: root.open(AccountViewModel.ChangePassword)
                }
                AirportSectionDivider {}
                AirportTileItem {
                    objectName: "logoutTile"
                    iconName: "logout"
                    accent: Theme.scheme.error
                    titleColor: Theme.scheme.error
                    text: qsTrId("logout")
                    subtitle: qsTrId("logoutDesc")
                    last: true
                    onClicked: account.logout()
                }
            }
        }
    }
    Rectangle {
        id: divider

        visible: root.split
        anchors.left: list.right
        width: 1
        height: root.height
        color: Theme.scheme.outlineVariant
    }
    Loader {
        objectName: "detailPane"
        active: root.split
        anchors.left: divider.right
        anchors.right: root.right
        height: root.height
        sourceComponent: root.pageOf(account.pane)
    }

    Component {
        id: invitePage

        EmbeddedPage {
            page: PageRegistry.AirportInvitePage
        }
    }
    Component {
        id: ordersPage

        EmbeddedPage {
            page: PageRegistry.AirportOrderHistoryPage
        }
    }
    Component {
        id: passwordPage

        EmbeddedPage {
            page: PageRegistry.ChangePasswordPage
        }
    }
    Component {
        id: speedPage

        AccountNetworkSpeedPage {}
    }
}
