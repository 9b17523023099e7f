import QtQuick
import Nelmo

// One option of the quick guide: its name and description; the chosen one outlined and tinted in the
// accent with the "Switch to" badge after its name.
Rectangle {
    id: root

    required property string name
    required property string description
    required property color accent
    required property bool chosen

    implicitHeight: column.implicitHeight + 20
    radius: Theme.radius.medium
    color: root.chosen ? Qt.alpha(root.accent, 0.08) : Theme.palette.page
    border.width: root.chosen ? 1.5 : 1
    border.color: root.chosen ? root.accent : Theme.scheme.outlineVariant
    Accessible.role: Accessible.StaticText
    Accessible.name: root.chosen ? root.name + ", " + qsTrId("modeGuideCurrent") : root.name
    Accessible.description: root.description

    Column {
        id: column

        x: 10
        y: 10
        width: root.width - 20
        spacing: Theme.space.xSmall

        Flow {
            width: column.width
            spacing: Theme.space.xSmall

            // A long name (Russian) wraps between words within the card and ends in an ellipsis after two
            // lines, rather than running past the card or breaking a word.
            Text {
                width: Math.min(implicitWidth, column.width)
                text: root.name
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: root.chosen ? root.accent : Theme.palette.title
                font.pixelSize: 14 * Theme.textScale
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            Rectangle {
                visible: root.chosen
                width: badge.implicitWidth + 8
                height: badge.implicitHeight + 2
                radius: 6
                color: root.accent

                Text {
                    id: badge

                    anchors.centerIn: parent
                    text: qsTrId("modeGuideCurrent")
                    color: Theme.palette.white
                    font.pixelSize: 10 * Theme.textScale
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
        Text {
            width: column.width
            text: root.description
            color: Theme.palette.slate
            font: Theme.textTheme.bodySmall.font
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
