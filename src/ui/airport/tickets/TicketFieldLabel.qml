import QtQuick
import Nelmo

// The caption over a field of the new-ticket dialog.
Text {
    font: Theme.textTheme.labelLarge.withWeight(Font.DemiBold).font
    color: Theme.palette.description
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
