import QtQuick
import Nelmo

// The label over a field of the sign-in forms.
Text {
    required property string label

    text: label
    bottomPadding: Theme.space.medium
    font: Theme.textTheme.bodyMedium.withWeight(Font.DemiBold).font
    color: Theme.scheme.onSurface
    Accessible.ignored: true
}
