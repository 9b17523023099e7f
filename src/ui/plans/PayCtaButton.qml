import QtQuick
import Nelmo

// The accent button that pays: an icon and the label in white, centred.
KitButton {
    id: root

    required property string iconName

    readonly property real buttonHeight: 48
    readonly property real sidePadding: 22

    implicitWidth: row.implicitWidth + 2 * root.sidePadding
    implicitHeight: root.buttonHeight
    focusPolicy: Qt.StrongFocus

    background: Rectangle {
        radius: Theme.radius.medium
        color: root.down ? Qt.darker(Theme.palette.brand, 1.1) : Theme.palette.brand
    }
    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.space.medium

            KitIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 20
                color: Theme.palette.white
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                color: Theme.palette.white
                Accessible.ignored: true
            }
        }
    }
}
