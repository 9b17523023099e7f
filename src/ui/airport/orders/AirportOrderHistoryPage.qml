pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The account's orders, newest first, under a title bar with the refresh button: with a back arrow
// on its own (it closes through `done`), without one embedded in the account's detail pane. A reload
// keeps the tiles shown and changes them in place; the spinner stands alone only while nothing has
// been shown yet, and a failed load shows its error with "Retry" in place of the list.
CommercePage {
    id: root

    readonly property real tileGap: 14
    readonly property real emptyIconSize: 48

    // The resume-payment dialog hands its closing back: true paid, false handed to a payment page,
    // undefined closed by the user.
    function openResumePayment(tradeNo: string) {
        Overlays.host.showCommonDialog(resumeDialog, {
            tradeNo: tradeNo
        }, result => {
            orders.resumePaymentClosed(result)
            if (result === true)
                Airport.refreshAccount()
        })
    }

    title: qsTrId("orderHistoryTitle")
    refreshing: orders.loading
    onRefreshRequested: orders.load()

    Component {
        id: resumeDialog

        ResumeOrderPayDialog {}
    }

    OrderHistoryModel {
        id: orders

        onResumePaymentRequested: tradeNo => root.openResumePayment(tradeNo)
    }

    LoadingSpinner {
        id: spinner

        x: (root.body.width - spinner.width) / 2
        y: (root.body.height - spinner.height) / 2
        visible: orders.loading && orders.count === 0 && orders.error === ""
        color: Theme.palette.brand
    }
    Column {
        anchors.centerIn: parent
        width: root.body.width - 2 * root.padding
        visible: orders.error !== "" && !orders.loading
        spacing: Theme.space.xLarge

        Text {
            width: parent.width
            text: orders.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.description
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("retry")
            fillColor: Theme.palette.brand
            onClicked: orders.load()
        }
    }
    Column {
        anchors.centerIn: parent
        visible: !orders.loading && orders.error === "" && orders.count === 0
        spacing: Theme.space.large

        KitIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "receipt_long"
            size: root.emptyIconSize
            color: Theme.palette.quiet
        }
        Text {
            text: qsTrId("orderHistoryEmpty")
            font: Theme.textTheme.bodyLarge.font
            color: Theme.palette.slate
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    CommonListView {
        id: list

        objectName: "orderList"
        anchors.fill: parent
        visible: orders.error === "" && orders.count > 0
        model: orders
        spacing: root.tileGap
        topMargin: root.padding
        bottomMargin: root.padding
        reuseItems: true

        delegate: OrderTile {
            id: tile

            x: root.padding
            width: list.width - 2 * root.padding
            onCancelRequested: orders.cancel(tile.tradeNo)
            onPayRequested: orders.pay(tile.tradeNo)
        }
    }
    PullToRefresh {
        anchors.fill: list
        target: list
        visible: list.visible
        refreshing: orders.loading
        color: Theme.palette.brand
        onRefresh: orders.load()
    }
}
