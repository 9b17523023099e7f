pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// Two soft shadows under a dialog's card: a wide one below it and a close one.
Item {
    id: root

    // The card's corner radius, which the shadows follow.
    property real radius: Theme.radius.dialog
    // 0xFF0F172A at 10 % and at 6 %.
    readonly property color wideShadowColor: Theme.withAlpha(Theme.palette.ink, 26)
    readonly property color closeShadowColor: Theme.withAlpha(Theme.palette.ink, 15)

    EdgeGlow {
        // Spread −8, offset 18 down, blur 40.
        x: 8
        y: 8 + 18
        width: root.width - 16
        height: root.height - 16
        glowRadius: 20
        cornerRadius: root.radius + glowRadius
        color: root.wideShadowColor
    }
    EdgeGlow {
        // Offset 4 down, blur 12.
        y: 4
        width: root.width
        height: root.height
        glowRadius: 6
        cornerRadius: root.radius + glowRadius
        color: root.closeShadowColor
    }
}
