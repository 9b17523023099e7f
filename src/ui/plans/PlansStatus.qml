import QtQuick
import QtQuick.Layouts
import Nelmo

// A state of the plans page without plans: an icon in a tinted tile, the text, and Retry when offered.
ColumnLayout {
    id: root

    required property string iconName
    required property string text
    property bool showsRetry: false

    readonly property real tileSize: 64

    signal retry

    spacing: Theme.space.xLarge

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: root.tileSize
        implicitHeight: root.tileSize
        radius: Theme.radius.large
        color: Theme.withAlpha(Theme.palette.brand, 26)

        KitIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: 32
            color: Theme.palette.brand
        }
    }
    Text {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.textTheme.bodyLarge.font
        color: Theme.palette.description
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    PayCtaButton {
        Layout.alignment: Qt.AlignHCenter
        visible: root.showsRetry
        text: qsTrId("retry")
        iconName: "refresh"
        onClicked: root.retry()
    }
}
