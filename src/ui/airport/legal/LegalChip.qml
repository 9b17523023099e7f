import QtQuick
import Nelmo

// A grey pill with an icon and a short text (the legal documents' dates).
Rectangle {
    id: root

    required property string iconName
    required property string text

    implicitWidth: row.implicitWidth + 2 * 12
    implicitHeight: 30
    radius: height / 2
    color: Theme.scheme.surfaceContainer

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.space.small

        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 16
            color: Theme.scheme.onSurfaceVariant
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: Theme.textTheme.bodySmall.font
            color: Theme.scheme.onSurfaceVariant
        }
    }
}
