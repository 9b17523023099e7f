import QtQuick
import Nelmo

// One rate of the speed page: the arrow on a tinted badge and the label, the current rate and its peak,
// with a large faint arrow cut off in the bottom-right corner.
Rectangle {
    id: root

    required property color accent
    required property string arrow
    required property string label
    required property string value
    required property string unit
    required property string peak

    readonly property real padding: 14
    readonly property real backdropArrowSize: 88

    implicitHeight: column.implicitHeight + 2 * root.padding
    radius: Theme.radius.card
    color: Theme.palette.white
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value + " " + root.unit
    Accessible.description: root.peak

    KitIcon {
        x: root.width - root.backdropArrowSize * 0.7
        y: root.height - root.backdropArrowSize * 0.7
        name: root.arrow
        size: root.backdropArrowSize
        color: Qt.alpha(root.accent, 0.07)
    }
    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.space.medium

        Row {
            width: column.width
            spacing: Theme.space.medium

            Rectangle {
                width: 28
                height: 28
                radius: 14
                color: Qt.alpha(root.accent, 0.12)

                KitIcon {
                    anchors.centerIn: parent
                    name: root.arrow
                    size: 16
                    color: root.accent
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - 36
                text: root.label
                color: Theme.palette.slate
                font.pixelSize: 12 * Theme.textScale
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.ignored: true
            }
        }
        Row {
            spacing: Theme.space.xSmall

            Text {
                id: valueText

                objectName: "speedValue"
                text: root.value
                color: Theme.palette.title
                font.pixelSize: 26 * Theme.textScale
                font.bold: true
                Accessible.ignored: true
            }
            Text {
                anchors.baseline: valueText.baseline
                text: root.unit
                color: root.accent
                font.pixelSize: 13 * Theme.textScale
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
        Text {
            objectName: "speedPeak"
            width: column.width
            text: root.peak
            color: Theme.palette.slate
            font.pixelSize: 12 * Theme.textScale
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
