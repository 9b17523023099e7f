import QtQuick
import Nelmo

// One flag of the rule editor ("src", "no-resolve"): a card with its help text, selected while set;
// a press toggles it.
CommonCard {
    id: root

    required property string flag
    required property string help

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.flag
    Accessible.description: root.help
    Accessible.checkable: true
    Accessible.checked: root.selected

    Column {
        width: root.width
        padding: Theme.space.small
        spacing: Theme.space.xxSmall

        Text {
            text: root.flag
            font: Theme.textTheme.labelLarge.font
            color: root.contentColor
        }
        Text {
            width: root.width - 2 * Theme.space.small
            text: root.help
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: root.contentColor
        }
    }
}
