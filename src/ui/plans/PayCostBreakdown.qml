import QtQuick
import QtQuick.Layouts
import Nelmo

// The cost breakdown in a light-grey box: the subtotal, then what the balance takes off and the picked
// payment method's fee, and the amount due when either is there. Whatever follows (a loading line, a load
// error) goes below them.
Rectangle {
    id: root

    required property QtObject flow
    // Lines under the amounts (loading, a load error), after a dashed rule.
    default property alias extra: extraColumn.data
    property bool hasExtra: false

    readonly property bool showsDeduction: root.flow.deductionText !== "" && !root.hasExtra
    readonly property bool showsFee: root.flow.feeText !== "" && !root.hasExtra

    readonly property real boxPadding: 14

    implicitHeight: column.implicitHeight + 2 * root.boxPadding
    radius: Theme.radius.medium
    color: Theme.palette.restingButton
    border.width: 1
    border.color: Theme.palette.cardHairline

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.boxPadding
        spacing: Theme.space.medium

        PayAmountRow {
            objectName: "subtotalRow"
            Layout.fillWidth: true
            label: qsTrId("balancePaySubtotalLabel")
            value: root.flow.subtotalText
        }
        PayAmountRow {
            objectName: "deductionRow"
            Layout.fillWidth: true
            visible: root.showsDeduction
            label: qsTrId("balancePayAccountBalance")
            value: root.flow.deductionText
            valueColor: Theme.palette.deduction
            iconName: "account_balance_wallet"
        }
        PayAmountRow {
            objectName: "feeRow"
            Layout.fillWidth: true
            visible: root.showsFee
            label: qsTrId("payHandlingFee")
            value: "+" + root.flow.feeText
        }
        PayDashedDivider {
            Layout.fillWidth: true
            visible: root.showsDeduction || root.showsFee || root.hasExtra
        }
        PayAmountRow {
            objectName: "amountDueRow"
            Layout.fillWidth: true
            visible: root.showsDeduction || root.showsFee
            label: qsTrId("balancePayAmountDue")
            value: root.flow.totalText
            emphasised: true
            valueColor: root.flow.amountDue ? Theme.palette.cardInk : Theme.palette.deduction
        }
        ColumnLayout {
            id: extraColumn

            Layout.fillWidth: true
            visible: root.hasExtra
        }
    }
}
