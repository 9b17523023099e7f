import QtQuick
import QtQuick.Layouts
import Nelmo

// The billing cycle row ("Yearly · $59.99") and, when the plan names traffic, a dashed rule and the
// traffic row with its renewal note.
ColumnLayout {
    id: root

    required property QtObject flow

    spacing: Theme.space.large

    CheckoutInfoRow {
        objectName: "cycleRow"
        Layout.fillWidth: true
        iconName: "calendar_month"
        title: qsTrId("balancePayCycleLabel")
        value: root.flow.cycleValue
    }
    PayDashedDivider {
        Layout.fillWidth: true
        visible: root.flow.trafficLine !== ""
    }
    CheckoutInfoRow {
        objectName: "trafficRow"
        Layout.fillWidth: true
        visible: root.flow.trafficLine !== ""
        iconName: "data_usage"
        title: qsTrId("checkoutTrafficInfoTitle")
        value: root.flow.trafficLine
        subLine: root.flow.trafficNote
    }
}
