pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nelmo

// "View plan details" and one checked line per feature of a hero card.
ColumnLayout {
    id: root

    required property var lines
    property bool compact: false

    readonly property real headingSize: root.compact ? 14 : 15
    readonly property real lineSize: root.compact ? 12 : 13
    readonly property real iconSize: root.compact ? 16 : 18

    spacing: root.compact ? 6 : 7

    Text {
        text: qsTrId("viewPlanDetails")
        font: Theme.textTheme.titleSmall.withSize(root.headingSize).withWeight(Font.Bold).font
        color: Theme.palette.cardInk
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Repeater {
        model: root.lines

        RowLayout {
            id: line

            required property string modelData

            Layout.fillWidth: true
            spacing: Theme.space.medium

            KitIcon {
                Layout.alignment: Qt.AlignTop
                name: "check_circle"
                size: root.iconSize
                color: Theme.palette.brand
            }
            Text {
                Layout.fillWidth: true
                text: line.modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textTheme.bodyMedium.withSize(root.lineSize).font
                color: Theme.palette.description
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
