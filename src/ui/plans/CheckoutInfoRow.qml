import QtQuick
import QtQuick.Layouts
import Nelmo

// An icon tile, then the title in small muted type over the value in bold and an optional sub-line.
RowLayout {
    id: root

    required property string iconName
    required property string title
    required property string value
    property string subLine: ""

    readonly property real tileSize: 34
    readonly property real valueSize: 15

    spacing: Theme.space.large
    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + ": " + root.value

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: root.tileSize
        implicitHeight: root.tileSize
        radius: Theme.radius.small
        color: Theme.withAlpha(Theme.palette.brand, 26)

        KitIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: 18
            color: Theme.palette.brand
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.space.xxSmall

        StyledText {
            Layout.fillWidth: true
            text: root.title
            textStyle: Theme.textTheme.bodySmall
            color: Theme.palette.quiet
            Accessible.ignored: true
        }
        Text {
            objectName: "infoValue"
            Layout.fillWidth: true
            text: root.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodyLarge.withSize(root.valueSize).withWeight(Font.Bold).font
            color: Theme.palette.cardInk
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            visible: root.subLine !== ""
            text: root.subLine
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.palette.slate
            Accessible.ignored: true
        }
    }
}
