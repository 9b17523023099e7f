pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// The details of one connection or request: each row its label on the left and its value on the right,
// right-aligned, wrapping and selectable; the proxy chain as chips that do nothing when pressed.
CommonListView {
    id: root

    // Maps of "label" (a catalogue key), "value" and "chips", in the order shown.
    required property var details

    readonly property real horizontalInset: 16
    readonly property real verticalInset: 8
    readonly property real labelGap: 16
    readonly property real chipGap: 8

    model: root.details
    clip: true

    delegate: Item {
        id: row

        required property var modelData
        readonly property bool hasChips: row.modelData.chips.length > 0 || row.modelData.label === "proxyChains"

        width: ListView.view.width
        implicitHeight: Math.max(label.implicitHeight, value.implicitHeight) + 2 * root.verticalInset

        Text {
            id: label

            x: root.horizontalInset
            y: root.verticalInset
            text: qsTr(row.modelData.label, "computed")
            font: Theme.textTheme.bodyMedium.font
            color: Theme.scheme.onSurfaceVariant
            Accessible.ignored: true
        }
        Item {
            id: value

            anchors.right: parent.right
            anchors.rightMargin: root.horizontalInset
            y: root.verticalInset
            width: row.width - label.implicitWidth - 2 * root.horizontalInset - root.labelGap
            implicitHeight: row.hasChips ? chips.implicitHeight : text.implicitHeight

            TextEdit {
                id: text

                visible: !row.hasChips
                width: parent.width
                text: row.modelData.value
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                horizontalAlignment: TextEdit.AlignRight
                font: Theme.textTheme.bodyMedium.font
                color: Theme.scheme.onSurface
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text + " " + row.modelData.value
            }
            // In the chain's order, the whole strip against the right edge while it fits on one line.
            Flow {
                id: chips

                readonly property real naturalWidth: Array.from(chips.children).filter(chip => chip !== chipRepeater).reduce(
                                                         (sum, chip) => sum + chip.implicitWidth + root.chipGap, -root.chipGap)

                visible: row.hasChips
                anchors.right: parent.right
                width: Math.min(parent.width, Math.max(0, chips.naturalWidth))
                spacing: root.chipGap

                Repeater {
                    id: chipRepeater

                    model: row.modelData.chips

                    CommonChip {
                        required property string modelData

                        label: modelData
                        hoverEnabled: false
                    }
                }
            }
        }
    }
}
