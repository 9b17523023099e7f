pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Nelmo

// The outbound mode as three choices, the current one marked; choosing a row anywhere changes the mode
// through the controller. Neither the card nor its rows show press, hover or highlight colours.
DashboardCard {
    id: root

    readonly property real rowHeight: Math.min(body.height / 3, Theme.textTheme.bodyMedium.lineHeight + 16)
    readonly property real radioGap: 8

    title: qsTrId("outboundMode")
    titleIcon: "call_split"
    rows: 2
    pressable: false

    Column {
        id: body

        anchors.fill: parent

        Repeater {
            model: Dashboard.controls.modes

            KitButton {
                id: choice

                required property string modelData

                objectName: "mode_" + choice.modelData
                width: body.width
                implicitHeight: root.rowHeight
                // Checked by the current mode, never by the press: the button hands its own checked state to
                // screen readers over any other.
                checked: Dashboard.controls.mode === choice.modelData
                Accessible.role: Accessible.RadioButton
                Accessible.name: qsTr(choice.modelData, "computed")
                onClicked: Dashboard.controls.changeMode(choice.modelData)

                contentItem: Row {
                    spacing: root.radioGap

                    RadioButton {
                        anchors.verticalCenter: parent.verticalCenter
                        padding: 0
                        checked: Dashboard.controls.mode === choice.modelData
                        checkable: false
                        focusPolicy: Qt.NoFocus
                        Accessible.ignored: true
                        onClicked: choice.clicked()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr(choice.modelData, "computed")
                        font: Theme.textTheme.bodyMedium.withWeight(Font.Medium).font
                        color: Theme.scheme.onSurface
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
