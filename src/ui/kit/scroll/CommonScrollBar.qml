import QtQuick
import QtQuick.Controls
import Nelmo

// The application's scroll bar: 6 thick with round ends, draggable; thumb and track stay shown only when
// asked to, else they show while the list moves.
ScrollBar {
    id: root

    property bool thumbVisibility: false
    property bool trackVisibility: false

    interactive: true
    policy: root.thumbVisibility ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    padding: Theme.space.xxSmall
    Accessible.role: Accessible.ScrollBar
    Accessible.name: ToolkitTexts.scrollBar

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 6
        color: root.pressed ? Theme.scheme.onSurfaceVariant : Theme.opacity60(Theme.scheme.onSurfaceVariant)
        opacity: root.policy === ScrollBar.AlwaysOn || root.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.motion.short4
            }
        }
    }
    background: Rectangle {
        implicitWidth: 10
        implicitHeight: 10
        radius: 6
        color: Theme.scheme.surfaceContainerHighest
        visible: root.trackVisibility
    }
}
