import QtQuick
import Nelmo

// A filter chip of the effective routing rules: filled while chosen, no check mark.
KitButton {
    id: root

    required property string label
    property bool chosen: false

    implicitHeight: 32
    horizontalPadding: Theme.space.medium
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.chosen

    background: Rectangle {
        radius: Theme.radius.small
        color: root.chosen ? Theme.withAlpha(Theme.scheme.primaryContainer, 230)
                           : root.hovered ? Theme.scheme.surfaceContainer : "transparent"
        border.width: root.chosen ? 0 : 1
        border.color: Theme.scheme.outlineVariant
    }
    contentItem: Text {
        id: chipText

        text: root.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.textTheme.labelLarge.font
        color: root.chosen ? Theme.scheme.onPrimaryContainer : Theme.scheme.onSurfaceVariant
    }
}
