import QtQuick
import QtQuick.Controls
import Nelmo

// "Payment notice": the plan's traffic resets once the payment succeeds. Continue to pay answers true;
// Cancel, and any other closing, false.
CommonDialog {
    id: root

    title: qsTrId("checkoutTrafficResetTitle")
    actions: [
        DialogButton {
            text: qsTrId("cancel")
            onClicked: root.done(false)
        },
        FilledButton {
            text: qsTrId("checkoutContinuePay")
            fillColor: Theme.palette.brand
            labelColor: Theme.palette.white
            onClicked: root.done(true)
        }
    ]

    Text {
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        text: qsTrId("checkoutTrafficResetBody")
        wrapMode: Text.Wrap
        font: root.contentFont
        color: root.contentColor
        lineHeight: root.contentLineHeight
    }
}
