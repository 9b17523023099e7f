import QtQuick
import QtQuick.Controls
import Nelmo

// The application's switch: while on, its track is the full primary colour with the thumb in the
// colour on primary; while off, a light track with an outline and a smaller thumb.
Switch {
    id: root

    readonly property real trackWidth: 52
    readonly property real trackHeight: 32
    readonly property real onThumb: 24
    readonly property real offThumb: 16
    readonly property real thumbInset: 4
    readonly property real outlineWidth: 2

    indicator: Rectangle {
        objectName: "switchTrack"
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: root.trackWidth
        implicitHeight: root.trackHeight
        radius: height / 2
        color: !root.enabled ? Theme.withAlpha(Theme.scheme.onSurface, 31)
                             : root.checked ? Theme.scheme.primary : Theme.palette.switchTrack
        border.width: root.checked ? 0 : root.outlineWidth
        border.color: !root.enabled ? Theme.withAlpha(Theme.scheme.onSurface, 31)
                                    : Qt.alpha(Theme.scheme.outlineVariant, 0.95)

        Rectangle {
            readonly property real size: root.checked || root.down ? root.onThumb : root.offThumb

            width: size
            height: size
            radius: size / 2
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - root.thumbInset - size
                            : root.thumbInset + (root.onThumb - size) / 2
            color: root.checked ? Theme.scheme.onPrimary : Theme.scheme.outline

            Behavior on x {
                NumberAnimation {
                    duration: Theme.motion.short4
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
