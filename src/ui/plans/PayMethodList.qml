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

        PayMethodCard {
            required property var methodId
            required property string name
            required property bool selected

            Layout.fillWidth: true
            onClicked: root.flow.selectMethod(methodId)
        }
    }
}
