import QtQuick
import QtQuick.Templates as T
import Nelmo

// A check box drawn as a circle: an outlined ring when clear, a filled disc with a check when set.
// `toggled` tells the new value through `checked`; `text` names it for screen readers.
T.CheckBox {
    id: root

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    hoverEnabled: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.text

    indicator: Rectangle {
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: 20
        height: 20
        radius: 10
        color: root.checked ? Theme.scheme.primary : "transparent"
        border.width: root.checked ? 0 : 2
        border.color: Theme.scheme.onSurfaceVariant
        opacity: root.enabled ? 1 : 0.38

        KitIcon {
            anchors.centerIn: parent
            visible: root.checked
            name: "check"
            size: 14
            color: Theme.scheme.onPrimary
        }
    }
    background: Rectangle {
        radius: width / 2
        color: Theme.withAlpha(Theme.scheme.primary, root.down ? 26 : root.hovered || root.visualFocus ? 20 : 0)
    }
    contentItem: Item {}
}
