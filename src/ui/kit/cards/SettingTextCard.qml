import QtQuick
import Nelmo

// A plain card holding one text (medium body), 12 inside on every side.
CommonCard {
    id: root

    required property string cardText

    type: CommonCard.Plain
    Accessible.name: root.cardText

    Text {
        width: parent.width
        padding: Theme.space.large
        text: root.cardText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.font
        color: root.contentColor
    }
}
