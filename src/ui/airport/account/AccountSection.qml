import QtQuick
import Nelmo

// A captioned flat card of the account list.
Column {
    id: root

    required property string label
    default property alias tiles: card.content

    spacing: Theme.space.medium

    AirportSectionLabel {
        text: root.label
    }
    AirportSectionCard {
        id: card

        width: root.width
        flat: true
    }
}
