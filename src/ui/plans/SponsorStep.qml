import QtQuick
import QtQuick.Layouts
import Nelmo

// A numbered step of the sponsor's task; the highlighted one has a filled accent circle and bolder text.
RowLayout {
    id: root

    required property int number
    required property string text
    property bool highlighted: false

    readonly property real circleSize: 28

    spacing: Theme.space.large
    Accessible.role: Accessible.StaticText
    Accessible.name: root.number + ". " + root.text

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: root.circleSize
        implicitHeight: root.circleSize
        radius: root.circleSize / 2
        color: root.highlighted ? Theme.palette.brand : Theme.palette.accentPale
        border.width: root.highlighted ? 0 : 1
        border.color: Theme.palette.divider

        Text {
            anchors.centerIn: parent
            text: root.number
            font: Theme.textTheme.labelLarge.withWeight(Font.Bold).font
            color: root.highlighted ? Theme.palette.white : Theme.palette.slate
        }
    }
    Text {
        Layout.fillWidth: true
        text: root.text
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.withWeight(root.highlighted ? Font.DemiBold : Font.Normal).font
        color: Theme.palette.description
        Accessible.ignored: true
    }
}
