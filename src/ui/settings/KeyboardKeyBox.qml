import QtQuick
import Nelmo

// One key of a combination in a thin frame: a modifier or the key itself.
Rectangle {
    id: root

    required property string label

    implicitWidth: Math.max(implicitHeight, keyText.implicitWidth + 2 * Theme.space.medium)
    implicitHeight: keyText.implicitHeight + 2 * Theme.space.small
    radius: Theme.radius.small
    color: Theme.scheme.surfaceContainerLow
    border.width: 1
    border.color: Theme.scheme.outline
    Accessible.ignored: true

    Text {
        id: keyText

        anchors.centerIn: parent
        text: root.label
        font: Theme.textTheme.titleMedium.font
        color: Theme.scheme.onSurface
    }
}
