pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A small card with a spinner over one line of text, shown while something takes a moment; it enters
// once over 220 ms, fading in and growing from 92 %. Whoever shows it closes it.
FocusScope {
    id: root

    required property string text

    readonly property real maxCardWidth: 220
    readonly property real cardRadius: Theme.radius.dialog
    readonly property int enterDuration: 220

    // Asks the route to close; the loading dialog has no result.
    signal done(var result)

    // As wide as the text on one line (the column's own width follows the card's), at most 220.
    implicitWidth: Math.min(root.maxCardWidth, Math.max(label.implicitWidth + 56, spinner.implicitWidth + 56))
    implicitHeight: content.implicitHeight + 52

    Accessible.role: Accessible.Dialog
    Accessible.name: root.text

    Item {
        id: entrance

        property real progress: 0

        anchors.fill: parent
        opacity: entrance.progress
        scale: 0.92 + 0.08 * entrance.progress

        DialogShadow {
            anchors.fill: parent
            radius: root.cardRadius
        }
        Rectangle {
            anchors.fill: parent
            radius: root.cardRadius
            color: Theme.palette.white
            border.width: 1
            border.color: Theme.withAlpha(Theme.scheme.outlineVariant, 230)
        }
        Column {
            id: content

            x: 28
            y: 26
            width: parent.width - 56
            spacing: 18

            LoadingSpinner {
                id: spinner

                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.name: root.text
            }
            Text {
                id: label

                objectName: "loadingText"
                width: parent.width
                text: root.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.textTheme.bodyMedium.font.family
                font.pixelSize: 14 * Theme.textScale
                font.weight: Font.Medium
                font.letterSpacing: -0.1
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(14 * Theme.textScale * 1.3)
                color: Theme.scheme.onSurfaceVariant
                Accessible.ignored: true
            }
        }

        NumberAnimation on progress {
            from: 0
            to: 1
            duration: root.enterDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }
}
