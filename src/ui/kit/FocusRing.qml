import QtQuick
import Nelmo

// The one focus ring of the window: a dark ring around the focused control while the keyboard moves the
// focus, lined with white on both sides, above every page, dialog and sheet. The inner lining parts the
// ring from the control as a gap; on dark surfaces the outer lining sets the ring off, and around a
// control of the ring's own darkness the inner one does. So the ring stands out on every surface and
// around a button of its own hue (Theme.focusRing). Made once per window; `KeyboardFocus` says where the
// control is, scrolls it into view and gives Return and the arrow keys their meaning.
KeyboardFocus {
    id: root

    // The inner lining, between the control's edge and the ring.
    readonly property real gap: Theme.space.xxSmall
    readonly property real thickness: 2
    readonly property real outerLining: 1

    // It moves itself onto the window's content, above the popups' layer.
    anchors.fill: parent
    z: Number.MAX_VALUE

    Rectangle {
        readonly property real inset: root.gap + root.thickness + root.outerLining

        objectName: "focusRing"
        visible: root.shown
        x: root.ring.x - inset
        y: root.ring.y - inset
        width: root.ring.width + 2 * inset
        height: root.ring.height + 2 * inset
        radius: root.ringRadius > 0 ? root.ringRadius + inset : 0
        color: "transparent"
        border.width: root.outerLining
        border.color: Theme.focusGap

        Rectangle {
            anchors.fill: parent
            anchors.margins: root.outerLining
            radius: root.ringRadius > 0 ? root.ringRadius + root.gap + root.thickness : 0
            color: "transparent"
            border.width: root.thickness
            border.color: Theme.focusRing

            Rectangle {
                anchors.fill: parent
                anchors.margins: root.thickness
                radius: root.ringRadius > 0 ? root.ringRadius + root.gap : 0
                color: "transparent"
                border.width: root.gap
                border.color: Theme.focusGap
            }
        }
    }
}
