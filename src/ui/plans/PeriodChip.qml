import QtQuick
import QtQuick.Templates as T
import Nelmo

// A billing period to pick: its label over its price; the picked one filled with the accent.
T.AbstractButton {
    id: root

    required property string label
    required property string priceText
    required property bool selected
    property int changeDuration: Theme.motion.short3

    readonly property real chipPadding: 10

    implicitWidth: column.implicitWidth + 2 * root.chipPadding + Theme.space.medium
    implicitHeight: column.implicitHeight + 2 * root.chipPadding
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label + " " + root.priceText
    Accessible.checkable: true
    Accessible.checked: root.selected

    background: Rectangle {
        radius: Theme.radius.medium
        color: root.selected ? Theme.palette.brand : Theme.palette.white
        border.width: root.selected ? 0 : 1
        border.color: Theme.palette.divider

        Behavior on color {
            ColorAnimation {
                duration: root.changeDuration
            }
        }
    }
    contentItem: Item {
        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.space.xxSmall

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.label
                font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                color: root.selected ? Theme.palette.white : Theme.palette.cardInk
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.priceText
                font: Theme.textTheme.bodySmall.font
                color: root.selected ? Theme.palette.white : Theme.palette.slate
            }
        }
    }
}
