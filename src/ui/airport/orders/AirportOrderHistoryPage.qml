import QtQuick
import Nelmo

// The account's orders, newest first. Embedded in the account's detail pane it has a title row with
// the refresh button; on its own a title bar with a back arrow (it closes through `done`). A reload
// keeps the tiles shown and changes them in place; the spinner stands alone only while nothing has
// been shown yet, and a failed load shows its error with "Retry" in place of the list.
Rectangle {
    id: root

    property bool embedded: true

    readonly property real padding: Theme.space.xLarge
    readonly property real tileGap: 14
    readonly property real emptyIconSize: 48

    signal done(var result)

    // The seam to the resume-payment dialog: open it for the order and hand its closing back with
    // `orders.resumePaymentClosed(result)` (true paid, false handed to a payment page, undefined
    // closed by the user).
    function openResumePayment(tradeNo: string) {
    }

    color: root.embedded ? Theme.palette.white : Theme.palette.page
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("orderHistoryTitle")

    OrderHistoryModel {
        id: orders

        onResumePaymentRequested: tradeNo => root.openResumePayment(tradeNo)
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.embedded ? embeddedFrame : pageFrame
    }
    Component {
        id: pageFrame

        CommonScaffold {
            title: qsTrId("orderHistoryTitle")
            backAction: () => root.done(undefined)
            actions: [
                CommerceRefreshButton {
                    busy: orders.loading
                    onClicked: orders.load()
                }
            ]

            Loader {
                anchors.fill: parent
                sourceComponent: body
            }
        }
    }
    Component {
        id: embeddedFrame

        Item {
            Item {
                id: titleRow

                width: parent.width
                height: titleRowContent.implicitHeight + 2 * root.padding

                Text {
                    id: titleRowContent

                    x: root.padding
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("orderHistoryTitle")
                    font: Theme.textTheme.titleLarge.withWeight(Font.Bold).font
                    color: Theme.palette.title
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                CommerceRefreshButton {
                    anchors.right: parent.right
                    anchors.rightMargin: root.padding
                    anchors.verticalCenter: parent.verticalCenter
                    busy: orders.loading
                    onClicked: orders.load()
                }
            }
            Loader {
                anchors.top: titleRow.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                sourceComponent: body
            }
        }
    }
    Component {
        id: body

        Item {
            LoadingSpinner {
                anchors.centerIn: parent
                visible: orders.loading && orders.count === 0 && orders.error === ""
                color: Theme.palette.brand
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * root.padding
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
                topMargin: root.embedded ? 0 : root.padding
                bottomMargin: root.padding
                reuseItems: true

                delegate: OrderTile {
                    x: root.padding
                    width: list.width - 2 * root.padding
                    onCancelRequested: orders.cancel(tradeNo)
                    onPayRequested: orders.pay(tradeNo)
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
    }
}
