pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nelmo

// Pays an order the panel holds as pending, by its trade number. Opened with
//     Overlays.host.showCommonDialog(Qt.createComponent("ResumeOrderPayDialog.qml"),
//                                    { tradeNo: tradeNo }, paid => ...)
// whose answer is true when the order is paid, false when the payment was handed to a payment page or
// a checkout text (the opener reloads on both), and undefined when the user closed it (no reload).
// While paying, neither the close button nor a tap outside closes it.
PaySheetFrame {
    id: root

    required property string tradeNo
    // The route keeps the dialog open while this holds.
    readonly property bool holdsOpen: flow.paying

    signal done(var result)

    title: qsTrId("orderHistoryResumePayTitle")
    closeEnabled: !flow.paying
    onCloseRequested: root.done(undefined)

    ResumePayModel {
        id: flow

        tradeNo: root.tradeNo
        onFinished: paid => root.done(paid)
        onCheckoutShown: (payload, pageNotOpened) => Overlays.host.showCommonDialog(
                             Qt.createComponent("CheckoutDialog.qml"), {
                                 payload: payload,
                                 pageNotOpened: pageNotOpened
                             }, () => flow.checkoutClosed())
    }

    LoadingSpinner {
        Layout.alignment: Qt.AlignHCenter
        visible: flow.loading
        color: Theme.palette.brand
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !flow.loading && flow.loadError !== ""
        spacing: Theme.space.large

        Text {
            objectName: "loadError"
            Layout.fillWidth: true
            text: flow.loadError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.errorAccent
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.space.medium

            DialogButton {
                text: qsTrId("cancel")
                onClicked: root.done(undefined)
            }
            FilledButton {
                text: qsTrId("retry")
                fillColor: Theme.palette.brand
                labelColor: Theme.palette.white
                onClicked: flow.reload()
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !flow.loading && flow.loadError === "" && flow.orderLoaded
        spacing: Theme.space.large

        Text {
            text: qsTrId("orderHistoryResumePayTitle")
            font: Theme.textTheme.titleMedium.withWeight(Font.Black).font
            color: Theme.palette.cardInk
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: orderCard.implicitHeight + 2 * Theme.space.xLarge
            radius: Theme.radius.large
            color: Theme.palette.white
            border.width: 1
            border.color: Theme.palette.cardHairline

            ColumnLayout {
                id: orderCard

                anchors.fill: parent
                anchors.margins: Theme.space.xLarge
                spacing: Theme.space.large

                CheckoutInfoRow {
                    Layout.fillWidth: true
                    iconName: "receipt_long"
                    title: qsTrId("orderHistoryTradeNo")
                    value: root.tradeNo
                }
                PayDashedDivider {
                    Layout.fillWidth: true
                }
                CheckoutCycleBlock {
                    Layout.fillWidth: true
                    flow: flow
                }
            }
        }
        PayCostBreakdown {
            Layout.fillWidth: true
            flow: flow
        }
        PayMethodList {
            Layout.fillWidth: true
            visible: flow.showsMethods
            enabled: !flow.paying
            flow: flow
        }
        PayErrorBox {
            objectName: "payError"
            Layout.fillWidth: true
            visible: flow.payError !== ""
            text: flow.payError
        }
    }

    footer: [
        PayFooter {
            width: parent ? parent.width : 0
            visible: !flow.loading && flow.loadError === "" && flow.orderLoaded
            flow: flow
            onPayPressed: flow.pay()
        }
    ]
}
