pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nelmo

// A small two-segment switch: a raised thumb slides under the selected segment, whose label is bold in
// the accent. A tap on another segment reports its index; the selected one does nothing.
Rectangle {
    id: root

    required property var labels
    required property real trackWidth
    required property int selectedIndex
    required property color accent

    readonly property real trackHeight: 30
    readonly property real inset: 2
    readonly property int slideDuration: 320
    readonly property int shownIndex: Math.max(0, Math.min(root.selectedIndex, root.labels.length - 1))
    readonly property real segmentWidth: (root.width - 2 * root.inset) / Math.max(1, root.labels.length)

    signal chosen(int index)

    implicitWidth: root.trackWidth
    implicitHeight: root.trackHeight
    radius: 11
    color: Theme.palette.page

    Rectangle {
        x: root.inset + root.shownIndex * root.segmentWidth
        y: root.inset
        width: root.segmentWidth
        height: root.height - 2 * root.inset
        radius: Theme.radius.small
        color: Theme.palette.white
        border.color: Qt.alpha(root.accent, 0.18)

        Behavior on x {
            NumberAnimation {
                duration: root.slideDuration
                easing.type: Easing.OutCubic
            }
        }
    }
    Row {
        x: root.inset
        y: root.inset

        Repeater {
            model: root.labels

            T.RadioButton {
                id: segment

                required property string modelData
                required property int index
                readonly property bool selected: segment.index === root.shownIndex

                width: root.segmentWidth
                height: root.height - 2 * root.inset
                text: segment.modelData
                // Checked by the owner's choice: a press that checked it is undone until the owner answers.
                // A radio button, as screen readers are told: any other button type is read as another
                // role once one runs.
                autoExclusive: false
                checked: segment.selected
                Accessible.name: segment.modelData
                onClicked: {
                    segment.checked = Qt.binding(() => segment.selected)
                    if (!segment.selected)
                        root.chosen(segment.index)
                }

                contentItem: Text {
                    text: segment.modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 11 * Theme.textScale
                    font.bold: segment.selected
                    color: segment.selected ? root.accent : Theme.palette.slate
                }
                background: null
            }
        }
    }
}
