import QtQuick
import Nelmo

// The extended floating action button: icon and label on the primary colour, radius 20, 16 inside. It
// folds to its icon while `extended` is off (the scaffold folds it while the user scrolls down): the
// label's room closes over 200 ms (ease-out-back) as the label fades to 0.4.
KitButton {
    id: root

    required property string iconName
    required property string label
    property bool extended: true

    implicitHeight: 56
    padding: Theme.space.xLarge
    hoverEnabled: true
    Accessible.name: root.label

    contentItem: Row {
        KitIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            color: Theme.scheme.onPrimary
        }
        Item {
            id: labelBox
            anchors.verticalCenter: parent.verticalCenter
            width: root.extended ? labelText.implicitWidth + 8 : 0
            height: labelText.implicitHeight
            clip: true
            opacity: root.extended ? 1 : 0.4

            Behavior on width {
                NumberAnimation {
                    duration: Theme.motion.short4
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutBack
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.motion.short4
                }
            }
            Text {
                id: labelText
                x: 8
                text: root.label
                font: Theme.textTheme.labelLarge.font
                color: Theme.scheme.onPrimary
            }
        }
    }
    background: Item {
        EdgeGlow {
            anchors.fill: fill
            anchors.topMargin: root.down ? 4 : 2
            glowRadius: root.down ? 6 : 4
            cornerRadius: fill.radius + glowRadius
            color: Theme.scheme.shadow
        }
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: Theme.radius.largeIncreased
            color: Theme.scheme.primary

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.withAlpha(Theme.scheme.onPrimary, root.down ? 26 : root.hovered || root.visualFocus ? 20 : 0)
            }
        }
    }
}
