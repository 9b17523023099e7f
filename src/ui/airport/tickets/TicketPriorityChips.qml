pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The new ticket's priority: three chips of equal width (normal green, important amber, urgent rose),
// each a dot and its label; the chosen one is tinted and bold. A tap reports its level through `chosen`.
Row {
    id: root

    // 0 normal, 1 important, 2 urgent.
    required property int level

    readonly property real dotSize: 7
    readonly property int changeDuration: 160
    readonly property var labels: [qsTrId("ticketLevelLow"), qsTrId("ticketLevelMid"), qsTrId("ticketLevelHigh")]
    readonly property var tones: [Theme.palette.calmChip, Theme.palette.important, Theme.palette.urgentChip]

    signal chosen(int level)

    spacing: Theme.space.medium
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTrId("ticketLevelLabel")

    Repeater {
        model: 3

        KitButton {
            id: chip

            required property int index
            readonly property bool selected: chip.index === root.level
            readonly property color tone: root.tones[chip.index]

            width: (root.width - 2 * root.spacing) / 3
            implicitHeight: content.implicitHeight + 2 * Theme.space.medium
            text: root.labels[chip.index]
            checkable: false
            hoverEnabled: true
            Accessible.role: Accessible.RadioButton
            Accessible.name: chip.text
            Accessible.checkable: true
            Accessible.checked: chip.selected
            onClicked: root.chosen(chip.index)

            background: Rectangle {
                radius: Theme.radius.medium
                color: chip.selected ? Theme.withAlpha(chip.tone, 26) : Theme.palette.white
                border.width: chip.selected ? 1.5 : 1
                border.color: chip.selected ? Theme.withAlpha(chip.tone, 191) : Theme.palette.fieldBorder

                Behavior on color {
                    ColorAnimation {
                        duration: root.changeDuration
                        easing.type: Easing.OutCubic
                    }
                }
                Behavior on border.color {
                    ColorAnimation {
                        duration: root.changeDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
            contentItem: Item {
                implicitWidth: content.implicitWidth
                implicitHeight: content.implicitHeight

                Row {
                    id: content

                    anchors.centerIn: parent
                    spacing: Theme.space.small

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.dotSize
                        height: root.dotSize
                        radius: root.dotSize / 2
                        color: chip.tone
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, chip.width - 2 * Theme.space.small - root.dotSize - content.spacing)
                        text: chip.text
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: chip.selected ? Theme.textTheme.labelLarge.withWeight(Font.Bold).font
                                            : Theme.textTheme.labelLarge.font
                        color: chip.selected ? chip.tone : Theme.palette.description
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
