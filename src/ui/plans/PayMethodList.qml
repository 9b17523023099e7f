pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nelmo

// "Payment Method" and one card per method in the panel's order; a tap picks it.
ColumnLayout {
    id: root

    required property QtObject flow

    spacing: Theme.space.large

    Text {
        text: qsTrId("paymentMethod")
        font: Theme.textTheme.titleSmall.withWeight(Font.Bold).font
        color: Theme.palette.cardInk
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Repeater {
        model: root.flow.methods

        // `name` and `selected` come from the model's roles.
        PayMethodCard {
            id: methodCard

            required property var methodId

            Layout.fillWidth: true
            onClicked: root.flow.selectMethod(methodCard.methodId)
        }
    }
}
