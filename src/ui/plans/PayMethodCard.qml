import QtQuick
import QtQuick.Templates as T
import Nelmo

// A payment method: a round mark and the method's name; the picked one has a 2 px accent border, a light
// accent fill and a filled mark with a check. Changes fade over 150 ms.
T.AbstractButton {
    id: root

    required property string name
    required property bool selected

    readonly property real markSize: 20
    readonly property real cardPadding: 14
    readonly property int changeDuration: Theme.motion.short3

    implicitHeight: row.implicitHeight + 2 * root.cardPadding
    focusPolicy: Qt.StrongFocus
    checkable: false
    text: root.name
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.name
    Accessible.checkable: true
    Accessible.checked: root.selected

    background: Rectangle {
        radius: Theme.radius.medium
        color: root.selected ? Theme.withAlpha(Theme.palette.brand, 20) : Theme.palette.restingButton
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? Theme.palette.brand : Theme.palette.divider

        Behavior on color {
            ColorAnimation {
                duration: root.changeDuration
            }
        }
    }
    contentItem: Item {
        Row {
            id: row

            x: root.cardPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space.large

            Rectangle {
                width: root.markSize
                height: root.markSize
                radius: root.markSize / 2
                color: root.selected ? Theme.palette.brand : "transparent"
                border.width: root.selected ? 0 : 2
                border.color: Theme.palette.quiet

                KitIcon {
                    anchors.centerIn: parent
                    visible: root.selected
                    name: "check"
                    size: root.markSize - 6
                    color: Theme.palette.white
                }
            }
            Text {
                text: root.name
                textFormat: Text.PlainText
                font: Theme.textTheme.bodyLarge.withWeight(Font.DemiBold).font
                color: root.selected ? Theme.palette.deduction : Theme.palette.cardInk
                Accessible.ignored: true
            }
        }
    }
}
