import QtQuick
import QtQuick.Layouts
import Nelmo

// The payment dialogs' footer: while paying a spinner and the busy text; otherwise "Total due" over the
// amount left to pay (when there is a subtotal) and the pay button, "Pay Now" while an amount is due,
// else "Confirm payment".
Rectangle {
    id: root

    required property QtObject flow

    readonly property real footerPadding: 18
    readonly property real totalSize: 22

    signal payPressed

    implicitHeight: Math.max(busyRow.implicitHeight, readyRow.implicitHeight) + 2 * root.footerPadding
    color: Theme.palette.white
    radius: Theme.radius.dialog

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.palette.cardHairline
    }
    Row {
        id: busyRow

        anchors.centerIn: parent
        visible: root.flow.paying
        spacing: Theme.space.medium

        // The row's highest child: the busy text is centred on it.
        LoadingSpinner {
            implicitWidth: 22
            implicitHeight: 22
            color: Theme.palette.brand
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.flow.busyText !== "" ? root.flow.busyText : qsTrId("balancePayProcessing")
            font: Theme.textTheme.bodyMedium.font
            color: Theme.palette.slate
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    RowLayout {
        id: readyRow

        anchors.fill: parent
        anchors.margins: root.footerPadding
        visible: !root.flow.paying
        spacing: Theme.space.large

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.space.xxSmall
            visible: root.flow.hasSubtotal

            Text {
                text: qsTrId("balancePayFinalDue")
                font: Theme.textTheme.bodySmall.font
                color: Theme.palette.quiet
            }
            Text {
                objectName: "totalDue"
                Layout.fillWidth: true
                text: root.flow.totalText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textTheme.titleLarge.withSize(root.totalSize).withWeight(Font.Black).font
                color: Theme.palette.cardInk
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("balancePayFinalDue") + " " + text
            }
        }
        Item {
            Layout.fillWidth: !root.flow.hasSubtotal
        }
        PayCtaButton {
            objectName: "payButton"
            text: root.flow.amountDue ? qsTrId("payNow") : qsTrId("balancePayConfirmBtn")
            iconName: root.flow.amountDue ? "lock" : "check_circle"
            onClicked: root.payPressed()
        }
    }
}
