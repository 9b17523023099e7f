pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nelmo

// The balance pay sheet for one plan: the period, the balance taken off, a payment method for what is
// left, the traffic-reset notice and the checkout. Closes with true when paid, false when the payment
// was handed on, and the route's none when the user closed it.
PaySheetFrame {
    id: root

    // As PlansViewModel.plan gives it.
    required property var plan

    readonly property int chipDuration: 160
    readonly property int snackTime: 4000

    signal done(var result)

    title: qsTrId("balancePayOrderInfo")
    onCloseRequested: root.done(undefined)

    BalancePayModel {
        id: flow

        plan: root.plan
        onFinished: paid => root.done(paid)
        onMethodMissing: snack.shown = true
        onNoticeShown: Overlays.host.showCommonDialog(Qt.createComponent("PaymentNoticeDialog.qml"), {},
                                                      proceed => flow.answerNotice(proceed === true))
        onCheckoutShown: (payload, pageNotOpened) => Overlays.host.showCommonDialog(
                             Qt.createComponent("CheckoutDialog.qml"), {
                                 payload: payload,
                                 pageNotOpened: pageNotOpened
                             }, () => flow.checkoutClosed())
    }

    Text {
        text: qsTrId("balancePayOrderInfo")
        font: Theme.textTheme.titleMedium.withWeight(Font.Black).font
        color: Theme.palette.cardInk
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: cycleBlock.implicitHeight + 2 * Theme.space.xLarge
        radius: Theme.radius.large
        color: Theme.palette.white
        border.width: 1
        border.color: Theme.palette.cardHairline

        CheckoutCycleBlock {
            id: cycleBlock

            anchors.fill: parent
            anchors.margins: Theme.space.xLarge
            flow: flow
        }
    }
    Text {
        visible: flow.periods.length > 1
        text: qsTrId("balancePayCycleLabel")
        font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
        color: Theme.palette.cardInk
    }
    Flow {
        Layout.fillWidth: true
        visible: flow.periods.length > 1
        spacing: Theme.space.medium

        Repeater {
            model: flow.periods

            PeriodChip {
                required property var modelData
                required property int index

                label: modelData.label
                priceText: modelData.priceText
                selected: flow.selectedPeriod === index
                changeDuration: root.chipDuration
                onClicked: flow.selectPeriod(index)
            }
        }
    }
    PayCostBreakdown {
        Layout.fillWidth: true
        flow: flow
        hasExtra: flow.loading || flow.loadError !== ""

        RowLayout {
            Layout.fillWidth: true
            visible: flow.loading
            spacing: Theme.space.medium

            LoadingSpinner {
                implicitWidth: 18
                implicitHeight: 18
                color: Theme.palette.brand
            }
            StyledText {
                Layout.fillWidth: true
                text: qsTrId("loadingPaymentMethods")
                textStyle: Theme.textTheme.bodySmall
                color: Theme.palette.slate
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: !flow.loading && flow.loadError !== ""
            spacing: Theme.space.medium

            Text {
                objectName: "loadError"
                Layout.fillWidth: true
                text: flow.loadError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: Theme.palette.errorAccent
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            DialogButton {
                text: qsTrId("retry")
                onClicked: flow.reload()
            }
        }
    }
    PayMethodList {
        Layout.fillWidth: true
        visible: flow.showsMethods
        flow: flow
    }
    Text {
        objectName: "noMethodOffered"
        Layout.fillWidth: true
        visible: flow.noMethodOffered
        text: qsTrId("selectPaymentMethod")
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: Theme.palette.slate
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    PayErrorBox {
        objectName: "payError"
        Layout.fillWidth: true
        visible: flow.payError !== ""
        text: flow.payError
    }

    footer: [
        Column {
            width: parent ? parent.width : 0

            PaySnackBar {
                id: snack

                width: parent.width
                text: qsTrId("selectPaymentMethod")
                showTime: root.snackTime
            }
            PayFooter {
                width: parent.width
                flow: flow
                onPayPressed: flow.pay()
            }
        }
    ]
}
