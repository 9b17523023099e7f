import QtQuick
import Nelmo

// The filled button of the application's chrome: primary colour, radius 16, 26 by 15 inside.
KitButton {
    id: root

    property color fillColor: Theme.scheme.primary
    property color labelColor: Theme.scheme.onPrimary

    leftPadding: 26
    rightPadding: 26
    topPadding: 15
    bottomPadding: 15
    hoverEnabled: true

    contentItem: Text {
        text: root.text
        font: Theme.textTheme.labelLarge.font
        color: root.enabled ? root.labelColor : Theme.withAlpha(Theme.scheme.onSurface, 97)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius.large
        color: root.enabled ? root.fillColor : Theme.withAlpha(Theme.scheme.onSurface, 31)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            // The state layer over the fill.
            color: Theme.withAlpha(root.labelColor, root.down ? 26 : root.hovered || root.visualFocus ? 20 : 0)
        }
    }
}
