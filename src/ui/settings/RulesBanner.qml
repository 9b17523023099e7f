import QtQuick
import Nelmo

// A banner of the effective routing rules: an icon and a text on a tint.
Rectangle {
    id: root

    required property string icon
    required property string text
    required property color tint

    implicitHeight: bannerText.implicitHeight + 2 * Theme.space.small
    radius: Theme.radius.medium
    color: root.tint
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    KitIcon {
        id: bannerIcon

        x: Theme.space.small
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 20
    }
    Text {
        id: bannerText

        x: bannerIcon.x + bannerIcon.width + Theme.space.small
        width: root.width - bannerText.x - Theme.space.small
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.scheme.onSurface
        Accessible.ignored: true
    }
}
