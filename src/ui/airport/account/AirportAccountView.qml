import QtQuick
import QtQuick.Controls
import Nelmo

// The account page: the header, the traffic card and the entries to invitations, order history,
// network speed, the password change and the sign-out. A window wider than 600 keeps the list on the
// left and opens the chosen page beside it; a narrower one opens each page on its own.
TileSplitPage {
    id: root

    function open(pane: int) {
        if (root.split)
            account.pane = pane
        else
            root.push(root.pageOf(pane))
    }
    function pageOf(pane: int): Component {
        return pane === AccountViewModel.NetworkSpeed ? speedPage : pane === AccountViewModel.ChangePassword
            ? passwordPage : pane === AccountViewModel.OrderHistory ? ordersPage : invitePage
    }
    function chosen(pane: int): bool {
        return root.split && account.pane === pane
    }

    listName: "accountList"
    pane: root.pageOf(account.pane)
    header: [
        AccountHeader {
            width: parent.width
            model: account
        },
        TrafficCard {
            width: parent.width
            model: account
        }
    ]
    sections: [
        TileSection {
            label: qsTrId("inviteTitle")

            TileEntry {
                name: "inviteTile"
                iconName: "card_giftcard"
                accent: Theme.palette.invite
                text: qsTrId("inviteTitle")
                subtitle: qsTrId("inviteEntryDesc")
                selected: root.chosen(AccountViewModel.Invite)
                onActivated: root.open(AccountViewModel.Invite)
            }
        },
        TileSection {
            label: qsTrId("orderHistoryTitle")

            TileEntry {
                iconName: "receipt_long"
                accent: Theme.palette.slate
                text: qsTrId("orderHistoryTitle")
                selected: root.chosen(AccountViewModel.OrderHistory)
                onActivated: root.open(AccountViewModel.OrderHistory)
            }
        },
        TileSection {
            label: qsTrId("networkSpeed")

            TileEntry {
                name: "speedTile"
                iconName: "speed"
                accent: Theme.palette.brand
                text: qsTrId("networkSpeed")
                selected: root.chosen(AccountViewModel.NetworkSpeed)
                onActivated: root.open(AccountViewModel.NetworkSpeed)
            }
        },
        TileSection {
            label: qsTrId("accountSecurity")

            TileEntry {
                iconName: "lock"
                accent: Theme.palette.security
                text: qsTrId("changePassword")
                subtitle: qsTrId("changePasswordDesc")
                selected: root.chosen(AccountViewModel.ChangePassword)
                onActivated: root.open(AccountViewModel.ChangePassword)
            }
            TileEntry {
                name: "logoutTile"
                iconName: "logout"
                accent: Theme.scheme.error
                text: qsTrId("logout")
                titleColor: Theme.scheme.error
                subtitle: qsTrId("logoutDesc")
                onActivated: account.logout()
            }
        }
    ]

    AccountViewModel {
        id: account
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
