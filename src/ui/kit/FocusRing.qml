import QtQuick
import Nelmo

// The one focus ring of the window: a primary outline around the focused control while the keyboard
// moves the focus, above every page, dialog and sheet. Made once per window; `KeyboardFocus` says where
// the control is, scrolls it into view and gives Return and the arrow keys their meaning.
KeyboardFocus {
    id: root

    // Between the control's edge and the ring.
    readonly property real gap: Theme.space.xxSmall
    readonly property real thickness: 2

    // It moves itself onto the window's content, above the popups' layer.
    anchors.fill: parent
    z: Number.MAX_VALUE

    Rectangle {
        objectName: "focusRing"
        visible: root.shown
        x: root.ring.x - root.gap
        y: root.ring.y - root.gap
        width: root.ring.width + 2 * root.gap
        height: root.ring.height + 2 * root.gap
        radius: root.ringRadius > 0 ? root.ringRadius + root.gap : 0
        color: "transparent"
        border.width: root.thickness
        border.color: Theme.scheme.primary
    }
}
