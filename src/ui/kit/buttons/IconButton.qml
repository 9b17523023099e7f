import QtQuick
import QtQuick.Templates as T
import Nelmo

// A round icon-only button. `text` names it for screen readers and shows as its tooltip.
KitButton {
    id: root

    required property string iconName
    property real iconSize: 24
    property color iconColor: Theme.scheme.onSurfaceVariant

    implicitWidth: Math.max(40, root.iconSize + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(40, root.iconSize + root.topPadding + root.bottomPadding)
    padding: Theme.space.medium
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: root.enabled ? 1 : 0.38
    T.ToolTip.visible: root.hovered && root.text !== ""
    T.ToolTip.text: root.text
    T.ToolTip.delay: 800

    contentItem: KitIcon {
        name: root.iconName
        size: root.iconSize
        color: root.iconColor
    }
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: height / 2
        // The state layer: 8 % of the icon's colour on hover or focus, 10 % while pressed.
        color: Theme.withAlpha(root.iconColor, root.down ? 26 : root.hovered || root.visualFocus ? 20 : 0)
    }
}
